#ifndef KEL_TESTS_HOSTCOMMANDFRAMES_H
#define KEL_TESTS_HOSTCOMMANDFRAMES_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace KelTest {

// The eight-byte command frames (and the MAC run) with their bytes, worked
// out by hand from the frame layout: the table the frame encoder is checked
// against, and the bytes the host link must put on the wire for the same
// commands.
struct CommandFrame {
    const char* name;
    std::function<int(unsigned char*)> encode;
    QByteArray bytes;
};
const QList<CommandFrame>& commandFrames();
// The bytes of the named row; empty for an unknown name.
QByteArray commandFrame(const char* name);

}

#endif
