/*
 * Builds the table that pairs each host command's packing call with its expected bytes.
 * commandFrames() makes the rows on first use through makeRows() and hands out the same list
 * afterwards, while commandFrame() searches that list by name for callers that need only the
 * bytes. The single frames differ only in their fourth to sixth bytes. Rows with empty bytes stand
 * for arguments that must give no frame.
 */
#include "HostCommandFrames.h"

#include "TestHelpers.h"

#include "host/CHostFrameCodec.h"

#include <cstring>

namespace KelTest {

namespace {
typedef CHostFrameCodec C;
typedef unsigned char uchar;

QList<CommandFrame> makeRows()
{
    QList<CommandFrame> rows;
    auto row = [&rows](const char* name, std::function<int(uchar*)> e, const char* bytes) {
        rows.append(CommandFrame{name, std::move(e), hex(bytes)});
    };
    row("getHostState", [](uchar* b) { return C::packGetHostState(b); }, "00 06 00 00 03 00 FC FC");
    row("cardCheck on", [](uchar* b) { return C::packCardCheck(b, true); }, "00 06 00 00 07 01 FC FC");
    // This row and the next have the same first five bytes; only the value in the sixth, 2 or 4,
    // tells the two commands apart.
    row("vfdDisplayMode 2", [](uchar* b) { return C::packVfdDisplayMode(b, 2); }, "00 06 00 00 08 02 FC FC");
    row("deskCardMove 4", [](uchar* b) { return C::packDeskCardMove(b, 4); }, "00 06 00 00 08 04 FC FC");
    row("teaService on", [](uchar* b) { return C::packTeaService(b, true); }, "00 06 00 00 09 01 FC FC");
    row("showVersion off", [](uchar* b) { return C::packShowVersion(b, false); }, "00 06 00 00 0B 00 FC FC");
    row("speaker on", [](uchar* b) { return C::packSpeaker(b, true); }, "00 06 00 00 0D 01 FC FC");
    row("hostOnline", [](uchar* b) { return C::packHostOnline(b); }, "00 06 00 00 0E 00 FC FC");
    // Two four-bit values share the sixth byte with the first on top, so 2 and 3 give 0x23.
    row("micMode 2/3", [](uchar* b) { return C::packMicMode(b, 2, 3); }, "00 06 00 01 00 23 FC FC");
    row("downloadMode 1", [](uchar* b) { return C::packDownloadMode(b, 1); }, "00 06 00 01 05 01 FC FC");
    row("inputVol", [](uchar* b) { return C::packInputVol(b, 0x10); }, "00 06 00 01 11 10 FC FC");
    row("treble", [](uchar* b) { return C::packTreble(b, 12); }, "00 06 00 01 21 0C FC FC");
    row("bass", [](uchar* b) { return C::packBass(b, 24); }, "00 06 00 01 31 18 FC FC");
    row("outputVol", [](uchar* b) { return C::packOutputVol(b, 7); }, "00 06 00 01 41 07 FC FC");
    row("saveSettings", [](uchar* b) { return C::packSaveSettings(b); }, "00 06 00 01 61 08 FC FC");
    row("voteMode rating", [](uchar* b) { return C::packVoteMode(b, 2); }, "00 06 00 02 00 02 FC FC");
    row("voteStop", [](uchar* b) { return C::packVoteStop(b); }, "00 06 00 02 01 00 FC FC");
    row("voteStart", [](uchar* b) { return C::packVoteStart(b); }, "00 06 00 02 02 00 FC FC");
    // The flags are separate bits: the first argument adds 0x10 and the second 0x01, so both give
    // 0x11 and the second alone gives 0x01.
    row("voteOptions first+sign", [](uchar* b) { return C::packVoteOptions(b, true, true); }, "00 06 00 02 03 11 FC FC");
    row("voteOptions sign only", [](uchar* b) { return C::packVoteOptions(b, false, true); }, "00 06 00 02 03 01 FC FC");
    row("voteEnd", [](uchar* b) { return C::packVoteEnd(b); }, "00 06 00 02 07 00 FC FC");
    // A twelve-bit number is split over two bytes: 300 is 0x12C, so its top digit 1 goes above the
    // command digit 2 (0x12) and the rest follows as 0x2C.
    row("signInStart 300", [](uchar* b) { return C::packSignInStart(b, 300); }, "00 06 00 03 12 2C FC FC");
    // 5000 does not fit in twelve bits and is held at 4095 (0xFFF), which gives F2 FF. Unit ids
    // are treated differently: one that is too large gives no frame.
    row("signInStart 5000 held", [](uchar* b) { return C::packSignInStart(b, 5000); }, "00 06 00 03 F2 FF FC FC");
    row("signInStop", [](uchar* b) { return C::packSignInStop(b); }, "00 06 00 03 01 00 FC FC");
    // The same split with command digit 5: 263 is 0x107, giving 15 07.
    row("signInUnit 263", [](uchar* b) { return C::packSignInUnit(b, 263); }, "00 06 00 03 15 07 FC FC");
    // The low digit of the fifth byte is the mode here: 3999 is 0xF9F, so with mode 2 the bytes
    // are F2 9F.
    row("unitEnable mic off 3999", [](uchar* b) { return C::packUnitEnable(b, 3999, 2); }, "00 06 00 0C F2 9F FC FC");
    // The chairman rows carry no unit id, so those twelve bits are all ones. The switch is in the
    // low digit of the fifth byte: 9 and 8 for the vote, B and A for the sign-in.
    row("chairmanVote on", [](uchar* b) { return C::packChairmanVote(b, true); }, "00 06 00 0C F9 FF FC FC");
    row("chairmanVote off", [](uchar* b) { return C::packChairmanVote(b, false); }, "00 06 00 0C F8 FF FC FC");
    row("chairmanSignIn on", [](uchar* b) { return C::packChairmanSignIn(b, true); }, "00 06 00 0C FB FF FC FC");
    row("chairmanSignIn off", [](uchar* b) { return C::packChairmanSignIn(b, false); }, "00 06 00 0C FA FF FC FC");
    row("hostLanguage English", [](uchar* b) { return C::packHostLanguage(b, 1); }, "00 06 00 0D 0F 01 FC FC");
    row("teaReply 12 answered", [](uchar* b) { return C::packTeaReply(b, 12, 0); }, "00 06 00 0F 00 0C FC FC");
    // The second argument goes into the low digit of the fifth byte: 263 (0x107) with 1 gives 11
    // 07.
    row("teaReply 263 requested", [](uchar* b) { return C::packTeaReply(b, 263, 1); }, "00 06 00 0F 11 07 FC FC");
    row("micSwitch open 5", [](uchar* b) { return C::packMicSwitch(b, 5, 0); }, "00 06 00 11 00 05 FC FC");
    // 517 is 0x205, and 1 in the low digit means close, so the bytes are 21 05.
    row("micSwitch close 517", [](uchar* b) { return C::packMicSwitch(b, 517, 1); }, "00 06 00 11 21 05 FC FC");
    row("micSound 7", [](uchar* b) { return C::packMicSound(b, 7); }, "00 06 00 14 00 07 FC FC");
    // 4000 addresses all units and is not packed as a number: 0xFA0 would give F0 A0, but the
    // frame must hold FF FF.
    row("micSound all", [](uchar* b) { return C::packMicSound(b, 4000); }, "00 06 00 14 FF FF FC FC");
    // On and off differ in the fifth byte, 04 against 03; the sixth is AA both times.
    row("needCardFirst on", [](uchar* b) { return C::packNeedCardFirst(b, true); }, "00 06 00 17 04 AA FC FC");
    row("needCardFirst off", [](uchar* b) { return C::packNeedCardFirst(b, false); }, "00 06 00 17 03 AA FC FC");
    row("icCardBack 5", [](uchar* b) { return C::packICCardBack(b, 5); }, "00 06 00 17 00 05 FC FC");
    row("checkUnitType 300", [](uchar* b) { return C::packCheckUnitType(b, 300); }, "00 06 00 20 10 2C FC FC");
    row("downloadTarget 2", [](uchar* b) { return C::packDownloadTarget(b, 2); }, "00 06 00 52 0F 02 FC FC");
    // For all units the twelve id bits become ones while the command digit stays: F here, and E
    // for the end of the download, hence FE FF below.
    row("downloadTarget all", [](uchar* b) { return C::packDownloadTarget(b, 4000); }, "00 06 00 52 FF FF FC FC");
    row("downloadEnd 2", [](uchar* b) { return C::packDownloadEnd(b, 2); }, "00 06 00 52 0E 02 FC FC");
    row("downloadEnd all", [](uchar* b) { return C::packDownloadEnd(b, 4000); }, "00 06 00 52 FE FF FC FC");
    // 4096 is 0x1000 and needs a thirteenth bit. This row and the next pin both ends of the id
    // range: no bytes are expected, not a cut-off id.
    row("unit id beyond 12 bits", [](uchar* b) { return C::packMicSwitch(b, 4096, 0); }, "");
    row("negative unit id", [](uchar* b) { return C::packSignInUnit(b, -1); }, "");
    // One frame for each of the six parts, 48 bytes in a row. The fifth byte counts up from 08 to
    // 0D to give the part's place, and the sixth holds its value.
    row("mac address",
        [](uchar* b) { return C::packMacAddress(b, QStringLiteral("00:08:DC:00:11:22")); },
        "00 06 00 0B 08 00 FC FC  00 06 00 0B 09 08 FC FC  00 06 00 0B 0A DC FC FC"
        "00 06 00 0B 0B 00 FC FC  00 06 00 0B 0C 11 FC FC  00 06 00 0B 0D 22 FC FC");
    // An empty or unreadable part counts as 00 but keeps its place, so the three parts here still
    // give three frames, numbered 08 to 0A.
    row("mac with empty and bad parts",
        [](uchar* b) { return C::packMacAddress(b, QStringLiteral("1F::zz")); },
        "00 06 00 0B 08 1F FC FC  00 06 00 0B 09 00 FC FC  00 06 00 0B 0A 00 FC FC");
    return rows;
}
}

const QList<CommandFrame>& commandFrames()
{
    // The list is built once and lives until the program ends, so callers may keep the reference.
    static const QList<CommandFrame> rows = makeRows();
    return rows;
}

QByteArray commandFrame(const char* name)
{
    // The first match wins, so row names must stay unique. An empty result can also come from a
    // known row that expects no bytes.
    for (const CommandFrame& f : commandFrames()) {
        if (std::strcmp(f.name, name) == 0)
            return f.bytes;
    }
    return QByteArray();
}

}
