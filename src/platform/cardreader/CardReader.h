#ifndef KEL_PLATFORM_CARDREADER_H
#define KEL_PLATFORM_CARDREADER_H

#include <QString>
#include <QtGlobal>

#include <functional>

// The member card reader. On this machine the reader is played by a 24C64
// card image: a file of exactly 8192 bytes named by the key "config/ImageFile"
// of "CardReader.ini" in the program folder (a relative name is taken from
// the program folder). The six calls keep the reader library's shape:
//   IC_InitComm    negative when no image is configured or its folder is missing
//   IC_Status      1 when no card (no image file; one is never created),
//                  negative when the image cannot be read, 0 otherwise
//   IC_Check_24C64 negative when the image is not 8192 bytes
//   IC_Read/IC_Write 0 on success, negative when out of bounds or failing;
//                  writes go in place, a read-only image refuses them
//   IC_DevBeep     the system beep
// There is no close call; opening again is cheap.

constexpr int kCardSize = 8192;

int IC_InitComm(int port);
qint16 IC_Status(int handle);
qint16 IC_Check_24C64(int handle);
qint16 IC_Read(int handle, int offset, int length, unsigned char* buffer);
qint16 IC_Write(int handle, int offset, int length, const unsigned char* data);
qint16 IC_DevBeep(int handle, int duration);

// The settings file the reader reads: program folder + "CardReader.ini".
QString cardReaderIniPath();

// Where the reader finds its settings file and a relative image name: the
// program hands its configuration and data folders ("/"-separated, ending
// with "/"), read each time the reader opens.
void setCardReaderFolders(std::function<QString()> configFolder, std::function<QString()> dataFolder);

#endif
