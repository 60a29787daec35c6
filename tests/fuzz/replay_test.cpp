// Every seed and every input that once broke a fuzz target, fed through the
// target's check again.

#include "checks.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// One input to replay: the check's target name, the folder kind it came from and the file's full
// path.
struct ReplayCase {
    QString target;
    QString kind;   // "corpus" or "regressions"
    QString path;
};

// Lets Google Test print a case as its file path in failure messages.
void PrintTo(const ReplayCase &c, std::ostream *os)
{
    *os << c.path.toStdString();
}

// Walks both folder kinds under YEARWALL_FUZZ_DIR for every registered check, in file-name order;
// a folder that is absent or empty adds no cases.
std::vector<ReplayCase> Cases()
{
    std::vector<ReplayCase> cases;
    for (const yw::fuzz::FuzzCheck &check : yw::fuzz::FuzzChecks())
        for (const QString &kind : {QStringLiteral("corpus"), QStringLiteral("regressions")}) {
            const QDir dir(QStringLiteral(YEARWALL_FUZZ_DIR "/%1/%2").arg(kind, QLatin1String(check.name)));
            for (const QString &file : dir.entryList(QDir::Files, QDir::Name))
                cases.push_back({QLatin1String(check.name), kind, dir.filePath(file)});
        }
    return cases;
}

// Test names may hold only ASCII letters, digits and underscores, so every other character becomes
// an underscore.
std::string CaseName(const testing::TestParamInfo<ReplayCase> &info)
{
    QString name = info.param.target + QLatin1Char('_') + info.param.kind + QLatin1Char('_')
                   + QFileInfo(info.param.path).fileName();
    for (QChar &c : name)
        if (!c.isLetterOrNumber() || c.unicode() > 127)
            c = QLatin1Char('_');
    return name.toStdString();
}

class FuzzReplay : public testing::TestWithParam<ReplayCase> {};

TEST_P(FuzzReplay, KeepsEveryPromise)
{
    QFile file(GetParam().path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().path.toStdString();
    const QByteArray input = file.readAll();
    const yw::fuzz::CheckFunction check = yw::fuzz::FindCheck(GetParam().target);
    ASSERT_NE(check, nullptr);
    // A check returns an empty string when all holds and text describing the broken promise
    // otherwise; comparing as std::string prints that text on failure.
    EXPECT_EQ(check(input).toStdString(), std::string());
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzReplay, testing::ValuesIn(Cases()), CaseName);

// Regression folders may be empty, but every target must have at least one corpus seed.
TEST(FuzzTargets, EveryTargetHasSeeds)
{
    for (const yw::fuzz::FuzzCheck &check : yw::fuzz::FuzzChecks())
        EXPECT_FALSE(QDir(QStringLiteral(YEARWALL_FUZZ_DIR "/corpus/%1").arg(QLatin1String(check.name)))
                         .entryList(QDir::Files)
                         .isEmpty())
            << check.name;
}

} // namespace
