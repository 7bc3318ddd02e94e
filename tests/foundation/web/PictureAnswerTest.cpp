#include "foundation/web/WebRig.h"

namespace kestrova {

namespace {

/// What the picture downloads make of the heads, lengths and chunks that a host sends, and the bounds of an answer.
struct PictureAnswerTest : WebRig
{
    /// The body of `answer`, sent as it stands, or why it was refused.
    std::string Fetched(const QByteArray& answer)
    {
        web.answer = answer;
        const auto body =
            PictureHttpClient::Get(web.Url(Format("/{0}", web.requests)), {}, [](qint64) { return true; });
        if (!SpinUntil([&] { return body.IsDone(); }))
            return "still under way";
        try {
            return body.Result().toStdString();
        } catch (const Error& error) {
            return error.what();
        }
    }

    struct Case
    {
        const char* what;
        QByteArray answer;
        /// Part of why it is refused, empty where the library refuses it itself, or none where its body, "hello",
        /// comes in.
        const char* refusal;
    };

    void ExpectFetched(const std::vector<Case>& cases)
    {
        for (const auto& [what, answer, refusal] : cases) {
            const std::string fetched = Fetched(answer);
            if (refusal)
                EXPECT_THAT(fetched, testing::AllOf(testing::HasSubstr(refusal), testing::Ne("hello"),
                                                    testing::Ne("still under way")))
                    << what;
            else
                EXPECT_EQ(fetched, "hello") << what;
        }
    }

    inline static const QByteArray Hello = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";
    inline static const QByteArray Chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
};

TEST_F(PictureAnswerTest, ALengthIsOnePlainNumberWithinTheLargestAnswer)
{
    // Before, a sign, a list or a second length was read as a number, or as none, or the largest of them; a length
    // near the largest number ended the sanitized client, as its head was added to it.
    const auto length = [](const QByteArray& value) {
        return "HTTP/1.1 200 OK\r\nContent-Length:" + value + "\r\n\r\nhello";
    };
    ExpectFetched({
        {"spaces around it", length(" \t5 "), nullptr},
        {"leading zeros", length(" 000000000000000000000000000005"), nullptr},
        {"one length twice", length(" 5\r\nContent-Length: 5"), nullptr},
        {"a list of one length", length(" 5, 5"), nullptr},
        {"a sign", length(" +5"), "length is no number of bytes: +5"},
        {"a negative length", length(" -5"), ""},
        {"hex", length(" 0x5"), "length is no number of bytes: 0x5"},
        {"a space within", length(" 5 5"), "length is no number of bytes: 5 5"},
        {"no length", length(""), ""},
        {"an empty element", length(" 5,"), "length is no number of bytes: 5,"},
        {"lengths that differ", length(" 5\r\nContent-Length: 6"), "lengths that differ: 5 and 6"},
        {"a list that differs", length(" 5, 6"), "lengths that differ: 5 and 6"},
        {"past the largest answer", length(" 8388609"), "more than the 8388608 bytes that it may bring: 8388609"},
        {"past 64 bits", length(" 18446744073709551616"), "more than the 8388608 bytes that it may bring"},
        {"the largest number", length(" 9223372036854775807"), "more than the 8388608 bytes that it may bring"},
    });
}

TEST_F(PictureAnswerTest, OnlyAnInterimAnswerThatAGetMayHaveComesBeforeTheAnswer)
{
    // Before, the bytes after 101 Switching Protocols, which no picture's request asks for, were taken as the body,
    // past the check of the status and the turns' byte budget.
    ExpectFetched({
        {"100 Continue three times", QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(3) + Hello, nullptr},
        {"103 Early Hints", "HTTP/1.1 103 Early Hints\r\nLink: </a.png>; rel=preload\r\n\r\n" + Hello, nullptr},
        {"101 and then a body", "HTTP/1.1 101 Switching Protocols\r\nUpgrade: x\r\n\r\nhello", "not asked for (101)"},
        {"101 and then an answer", "HTTP/1.1 101 Switching Protocols\r\n\r\n" + Hello, "not asked for (101)"},
        {"101 after 100", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 101 Switching Protocols\r\n\r\nhello",
         "not asked for (101)"},
        {"a signed interim status", "HTTP/1.1 +100 Continue\r\n\r\nhello", ""},
    });
}

TEST_F(PictureAnswerTest, AFieldIsNamedAsTheLibraryNamesIt)
{
    // Before, a name with spaces around it was taken for the field that the library, which reads only the name that
    // begins the line and ends at its colon, does not see: the body that it framed by its length was read as chunks.
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    ExpectFetched({
        {"framing with a space before its colon", ok + "Transfer-Encoding : chunked\r\nContent-Length: 5\r\n\r\nhello",
         nullptr},
        {"framing on a line that goes on from the one before",
         ok + "Content-Length: 5\r\n Transfer-Encoding: chunked\r\n\r\nhello", nullptr},
        {"a length with a tab before its colon", ok + "Content-Length\t: 99999999\r\n\r\nhello", nullptr},
        {"framing in odd case", ok + "tRaNsFeR-eNcOdInG: ChUnKeD\r\n\r\n5\r\nhello\r\n0\r\n\r\n", nullptr},
        {"a length in odd case", ok + "cOnTeNt-LeNgTh: 8388609\r\n\r\nhello", "more than the 8388608 bytes"},
    });
}

TEST_F(PictureAnswerTest, AChunkSizeIsOnePlainHexNumberWithinTheLargestAnswer)
{
    // Before, a size that went on past its digits was read up to them: "0x5" ended the body at once.
    const auto sized = [](const QByteArray& size) { return Chunked + size + "\r\nhello\r\n0\r\n\r\n"; };
    ExpectFetched({
        {"an extension after a space", sized("5 ;a=b"), nullptr},
        {"leading zeros", sized("0005"), nullptr},
        {"C's hex", sized("0x5"), "a chunk size that is no hex number"},
        {"a space within", sized("5 5"), "a chunk size that is no hex number"},
        {"a sign", sized("+5"), "a chunk size that is no hex number"},
        {"no size", sized(""), "a chunk size that is no hex number"},
        {"no line's end after the data", Chunked + "5\r\nhello0\r\n\r\n", "a chunk's data that does not end its line"},
        {"past the largest answer", sized("800001"), "a chunk of more than 8388608 bytes"},
        {"past 64 bits", sized("10000000000000005"), "a chunk of more than 8388608 bytes"},
    });
}

TEST_F(PictureAnswerTest, AChunkedAnswerCountsItsFramingWithItsData)
{
    // Six MiB of eight-byte chunks come to nearly ten over the wire, and are cut off; in large chunks they come in.
    constexpr int Bytes = 6 * 1024 * 1024;
    EXPECT_THAT(Fetched(Chunked + QByteArray("8\r\nxxxxxxxx\r\n").repeated(Bytes / 8) + "0\r\n\r\n").substr(0, 100),
                testing::HasSubstr("cut off at 8388608 bytes"));
    const QByteArray large = "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n";
    EXPECT_EQ(Fetched(Chunked + large.repeated(Bytes / 0x10000) + "0\r\n\r\n").size(), Bytes);
}

TEST_F(PictureAnswerTest, AnAnswerThatComesOnAtAPaceIsCutOffAtThirtySeconds)
{
    // Past the least progress in every span, and far within its bytes: only the answer's own time ends it.
    web.isEndless = true;
    web.endlessUpTo = 0;
    qint64 received = 0;
    const auto body = PictureHttpClient::Get(
        web.Url("/paced"), {}, [](qint64) { return true; }, [&received](qint64 wire, qint64) { received = wire; });
    for (int second = 1; second <= 30; ++second) {
        web.endlessUpTo = second * PictureHttpClient::LeastProgress;
        ASSERT_TRUE(SpinUntil([&] { return received >= web.endlessHead.size() + web.endlessUpTo; })) << second;
        EXPECT_FALSE(body.IsDone()) << second;
        clock.Advance(1s);
        loop.RunFrame();
    }
    ASSERT_TRUE(SpinUntil([&] { return body.IsDone(); }));
    EXPECT_EQ(Logged("The answer was cut off after 30 s"), 1);
    EXPECT_TRUE(SpinUntil([&] { return web.closed == 1; }));
}

} // namespace

} // namespace kestrova
