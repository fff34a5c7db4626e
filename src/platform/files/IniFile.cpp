#include "platform/files/IniFile.h"

#include "platform/files/SafeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>

namespace {

bool sameValue(const QVariant& set, const QVariant& read)
{
    // What was set keeps its type (an int, a bool); what is read back of an
    // ini file is text, apart from the forms QSettings marks (@ByteArray...).
    if (set.metaType() == read.metaType())
        return set == read;
    return set.toString() == read.toString();
}

} // namespace

bool IniFile::write(const QString& path, const QVariantMap& values, QString* error)
{
    auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/kel-ini-XXXXXX"));
    if (!work.isValid())
        return fail(QCoreApplication::translate("IniFile", "No temporary folder for the ini file: %1")
                        .arg(work.errorString()));
    const QString made = work.filePath(QStringLiteral("made.ini"));
    const QString check = work.filePath(QStringLiteral("check.ini"));

    if (QFileInfo::exists(path)) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            return fail(old.errorString());
        QString reason;
        if (!SafeFileWriter::writeFile(made, old.readAll(), &reason))
            return fail(QCoreApplication::translate("IniFile", "The ini file cannot be made in %1: %2")
                            .arg(QDir::toNativeSeparators(QDir::tempPath()), reason));
    }

    QVariantMap expected;
    {
        QSettings ini(made, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        // A format error comes from the old text, which QSettings reads as
        // far as it can; only a failed write stops here.
        if (ini.status() == QSettings::AccessError)
            return fail(QCoreApplication::translate("IniFile", "The ini file cannot be made in %1.")
                            .arg(QDir::toNativeSeparators(QDir::tempPath())));
        const QStringList keys = ini.allKeys();
        for (const QString& key : keys)
            expected.insert(key, ini.value(key));
    }
    // Read back under a name QSettings has not seen: for one it wrote, it
    // keeps what it meant to write and would not read a cut file again.
    if (!QFile::rename(made, check))
        return fail(QCoreApplication::translate("IniFile", "The ini file made cannot be read back."));
    QSettings back(check, QSettings::IniFormat);
    QStringList keys = back.allKeys();
    std::sort(keys.begin(), keys.end());
    bool whole = back.status() == QSettings::NoError && keys == expected.keys();
    for (auto it = expected.cbegin(); whole && it != expected.cend(); ++it)
        whole = sameValue(it.value(), back.value(it.key()));
    if (!whole)
        return fail(QCoreApplication::translate("IniFile", "The ini file made in %1 does not read back as it was set; "
                                                           "the disk may be full.")
                        .arg(QDir::toNativeSeparators(QDir::tempPath())));
    QFile text(check);
    if (!text.open(QIODevice::ReadOnly))
        return fail(text.errorString());
    const QByteArray bytes = text.readAll();

    QString reason;
    if (!SafeFileWriter::writeFile(path, bytes, &reason))
        return fail(reason);
    return true;
}
