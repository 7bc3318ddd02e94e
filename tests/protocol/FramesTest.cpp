/*
 * Checks how requests and answers are framed for the stream: a little-endian length, the opcode,
 * for answers a success byte, then the payload. ToBytes builds a frame or returns nothing when the
 * length does not fit, and the cutters take the stream in pieces through Append and hand out whole
 * frames through Next.
 */
#include "WireBytes.h"

#include "protocol/Frames.h"

namespace kestrova {

TEST(Frames, HeadersAreLittleEndianAndCountWhatFollows)
{
    // The length leaves out its own two bytes: two for the opcode and one for the payload make 3.
    // An answer adds the success byte, hence 4 below.
    EXPECT_EQ(Hex(*RequestFrame{Opcodes::Empty, Encode(NoData())}.ToBytes()), "03 00 FF FF C0");
    EXPECT_EQ(Hex(*RequestFrame{Opcodes::GetWeekList, Encode(5)}.ToBytes()), "03 00 10 00 05");
    EXPECT_EQ(Hex(*AnswerFrame{Opcodes::HealthCheck, true, Encode(2)}.ToBytes()), "04 00 E7 03 01 02");
}

TEST(Frames, APayloadThatOverflowsTheLengthIsRefused)
{
    // 65,533 payload bytes plus the opcode give 65,535, the largest length two bytes can hold. An
    // answer reaches it one byte sooner.
    EXPECT_EQ(Hex(RequestFrame{.payload = Bytes("00*65533")}.ToBytes()->left(2)), "FF FF");
    EXPECT_FALSE(RequestFrame{.payload = Bytes("00*65534")}.ToBytes());
    EXPECT_EQ(Hex(AnswerFrame{.payload = Bytes("00*65532")}.ToBytes()->left(2)), "FF FF");
    EXPECT_FALSE(AnswerFrame{.payload = Bytes("00*65533")}.ToBytes());
}

TEST(Frames, AreCutOnceEachHoweverTheStreamIsSplit)
{
    // The second frame has no payload, and the third has 07 as its success byte, which counts as
    // true.
    const QByteArray stream = Bytes("04 00 10 00 00 05 03 00 FF FF 00 04 00 02 00 07 01");
    const std::vector<AnswerFrame> expected{{Opcodes::GetWeekList, false, Bytes("05")},
                                            {static_cast<Opcodes>(65'535), false, {}},
                                            {Opcodes::Authentication, true, Bytes("01")}};
    for (qsizetype chunk = 1; chunk <= stream.size(); ++chunk) {
        AnswerFrameCutter cutter;
        std::vector<AnswerFrame> frames;
        for (qsizetype start = 0; start < stream.size(); start += chunk) {
            cutter.Append(stream.mid(start, chunk));
            // One piece can complete several frames, so Next is called until it has none left.
            while (const auto frame = cutter.Next())
                frames.push_back(*frame);
        }
        EXPECT_EQ(frames, expected) << chunk;
    }
}

TEST(Frames, ALengthBelowTheHeaderBreaksTheStreamUntilItIsCleared)
{
    RequestFrameCutter cutter;
    // The length 1 cannot even cover the opcode. The frame before it is still delivered; the valid
    // one after it is not, since the cutter no longer knows where frames start.
    cutter.Append(Bytes("03 00 FF FF C0 01 00 00 03 00 10 00 05"));
    EXPECT_EQ(cutter.Next()->opcode, Opcodes::Empty);
    EXPECT_FALSE(cutter.Next());
    EXPECT_TRUE(cutter.IsBroken());

    cutter.Clear();
    cutter.Append(Bytes("03 00 10 00 05"));
    EXPECT_EQ(cutter.Next()->opcode, Opcodes::GetWeekList);
}

} // namespace kestrova
