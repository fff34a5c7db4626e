// The package reader over a working folder that holds a hidden link to a
// folder beside it: whatever the package holds, nothing may appear there.

#include "FuzzSupport.h"

#include "app/CZipFileMgr.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString base = Fuzz::programFolder() + QStringLiteral("pkg/");
    const QString target = base + QStringLiteral("Project/");
    const QString outside = base + QStringLiteral("outside/");
    QDir(base).removeRecursively();
    QDir().mkpath(target);
    QDir().mkpath(outside);
    QFile::link(outside, target + QStringLiteral(".lnk"));
    QFile::link(outside, target + QStringLiteral("Photo"));
    {
        QFile old(target + QStringLiteral("project.db"));
        old.open(QIODevice::WriteOnly);
        old.write("OLD");
    }
    {
        QFile package(base + QStringLiteral("p.kel"));
        package.open(QIODevice::WriteOnly);
        package.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    CZipFileMgr mgr;
    mgr.openPackage(base + QStringLiteral("p.kel"), target);
    if (!QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        std::abort(); // a package wrote through a link
    return 0;
}
