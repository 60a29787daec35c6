/*
 * Checks ReadWholeFile against a 100 KiB bound. Regular files of every listed size up to the bound
 * are read whole, and one byte over is refused. A missing file, a folder, an endless device and an
 * empty path all fail.
 */
#include "fileaccess.h"
#include "storagetestfixture.h"

namespace yw::test {
namespace {

class WholeFileReadTest : public StorageTest {};

TEST_F(WholeFileReadTest, ReadsWholeRegularFilesUpToTheBound)
{
    struct Case { const char *name; qsizetype size; bool read; };
    const qint64 bound = 100 * 1024;
    const Case cases[] = {
        {"empty", 0, true}, {"one byte", 1, true}, {"a small planner", 1000, true},
        {"past a read chunk", 70 * 1024, true}, {"exactly the bound", bound, true},
        {"one byte over", bound + 1, false},
    };
    for (const Case &c : cases) {
        QByteArray bytes(c.size, '\0');
        for (qsizetype i = 0; i < c.size; ++i)
            bytes[i] = char(i * 7);
        const QString path = plan(QLatin1String(c.name));
        WriteBytes(path, bytes);
        // Starts non-empty, so a refused read must clear content rather than keep old bytes.
        QByteArray content = "old";
        EXPECT_EQ(ReadWholeFile(path, bound, content), c.read) << c.name;
        EXPECT_EQ(content, c.read ? bytes : QByteArray()) << c.name;
        // The buffer may exceed the file by at most 64 KiB, so a 1000-byte file must not get a
        // buffer the size of the 100 KiB bound.
        EXPECT_LE(content.capacity(), c.size + 64 * 1024) << c.name << ": never sized by the bound";
    }
    QByteArray content;
    EXPECT_FALSE(ReadWholeFile(plan(QStringLiteral("missing")), bound, content));
    EXPECT_FALSE(ReadWholeFile(dir(QStringLiteral("plans")), bound, content));
    EXPECT_FALSE(ReadWholeFile(QStringLiteral("/dev/zero"), bound, content));
    EXPECT_FALSE(ReadWholeFile(QString(), bound, content));
}

} // namespace
} // namespace yw::test
