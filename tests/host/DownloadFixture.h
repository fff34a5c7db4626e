#ifndef KEL_TESTS_DOWNLOADFIXTURE_H
#define KEL_TESTS_DOWNLOADFIXTURE_H

// Shared by the download tests: file contents that show a shifted or lost
// byte, and the boxes the download dialog would have shown.

#include <QByteArray>
#include <QString>

namespace DownloadFixture {

// n bytes in which no short run repeats at a neighbouring offset.
inline QByteArray pattern(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + 3) & 0xFF);
    return b;
}

struct Box {
    QString title;
    QString text;
};

}

#endif
