/*
 * Turns a planner into indented JSON and builds a planner file from JSON, both headless.
 * RunJsonCommand matches the first argument and the count of the ones after it, then calls
 * exportJson or importJson. The export reads the planner as the other commands do and writes to
 * standard output when no output path is given. The import reads the JSON file under the planner
 * size cap, parses it into a planner and writes it in planner format. Every file this file writes
 * goes through saveFile, which refuses a held target and replaces the file whole or not at all.
 */
#include "jsoncli.h"

#include "commandline.h"
#include "fileaccess.h"
#include "plannerhold.h"
#include "plannerfile.h"
#include "plannerjson.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace yw {

namespace {

const QString ExportOption = QStringLiteral("--export-json");
const QString ImportOption = QStringLiteral("--import-json");

// 6 here means unusable JSON; the exchange commands give the same number another meaning.
constexpr int ExitInvalidJson = 6;

// Replaces path at once or not at all. A planner another copy of the
// program holds (read-only, or a live lock file beside it) is not replaced.
bool saveFile(const QString &path, const QByteArray &content, QString &reason)
{
    // Checked before anything is written, so a held file is never touched; reason then explains
    // the refusal in the caller's message.
    if (HolderOf(path).held) {
        reason = QStringLiteral("it is read-only (held by a program that has it open)");
        return false;
    }
    // Each failing result names its own cause, which the caller puts into the error text.
    switch (ReplaceFile(path, content)) {
    case WriteResult::Ok: return true;
    case WriteResult::OpenFailed: reason = QStringLiteral("the folder is missing or cannot be written to"); break;
    case WriteResult::WriteFailed: reason = QStringLiteral("writing failed (the disk may be full)"); break;
    case WriteResult::CloseFailed: reason = QStringLiteral("the new file could not be put in place"); break;
    }
    return false;
}

int exportJson(const QString &plannerPath, const QString &outputPath, const QDate &today, std::FILE *out,
               std::FILE *err)
{
    Planner planner;
    if (const int code = ReadPlannerForCommand(plannerPath, today, planner, err); code != ExitDone)
        return code;

    // Indented so the export can be read and edited by hand.
    const QByteArray json = QJsonDocument(PlannerToJson(planner)).toJson(QJsonDocument::Indented);
    if (outputPath.isEmpty()) {
        // A short write or a failed flush on standard output gives ExitCannotWrite rather than
        // success.
        if (std::fwrite(json.constData(), 1, size_t(json.size()), out) != size_t(json.size()) || std::fflush(out) != 0)
            return FailWith(err, ExitCannotWrite, QStringLiteral("Export JSON"),
                        QStringLiteral("The JSON could not be written to standard output."));
        return ExitDone;
    }
    QString reason;
    // The export goes through saveFile too, so it never replaces a file another program holds,
    // even when that file is a planner.
    if (!saveFile(outputPath, json, reason))
        return FailWith(err, ExitCannotWrite, QStringLiteral("Export JSON"),
                    QStringLiteral("The JSON file %1 could not be written: %2.").arg(outputPath, reason));
    return ExitDone;
}

int importJson(const QString &jsonPath, const QString &outputPath, const QDate &today, std::FILE *err)
{
    QByteArray json;
    // Capped at the planner size limit; an unreadable or oversized file is refused before any
    // parsing.
    if (!ReadWholeFile(jsonPath, MaxPlannerFileSize, json))
        return FailWith(err, ExitInvalidJson, QStringLiteral("Import JSON"),
                    QStringLiteral("The JSON file %1 could not be read: it is missing, not a regular file, "
                                   "unreadable or larger than any planner.").arg(jsonPath));
    Planner planner;
    QString reason;
    // On failure nothing is written and reason, set by PlannerFromJson, is quoted in the message.
    if (!PlannerFromJson(json, today, planner, reason))
        return FailWith(err, ExitInvalidJson, QStringLiteral("Import JSON"),
                    QStringLiteral("The JSON file %1 does not describe a planner, so nothing was written: %2.")
                        .arg(jsonPath, reason));
    // reason is reused here; saveFile overwrites it only when the save fails.
    if (!saveFile(outputPath, WritePlanner(planner, *QRandomGenerator::global()), reason))
        return FailWith(err, ExitCannotWrite, QStringLiteral("Import JSON"),
                    QStringLiteral("The planner file %1 could not be written: %2.").arg(outputPath, reason));
    return ExitDone;
}

} // namespace

int RunJsonCommand(const QStringList &args, const QDate &today, std::FILE *out, std::FILE *err)
{
    // -1 leaves the arguments to the other command families.
    if (args.isEmpty() || (args.first() != ExportOption && args.first() != ImportOption))
        return -1;
    // The export takes PLANNER and an optional OUTPUT, while the import needs both JSON and
    // OUTPUT; any other count is a usage error.
    if (args.first() == ExportOption && (args.size() == 2 || args.size() == 3))
        return exportJson(args[1], args.value(2), today, out, err);
    if (args.first() == ImportOption && args.size() == 3)
        return importJson(args[1], args[2], today, err);
    return FailWith(err, ExitUsage, QStringLiteral("Command line error"),
                QStringLiteral("Usage: yearwall --export-json PLANNER [OUTPUT]\n"
                               "       yearwall --import-json JSON OUTPUT"));
}

} // namespace yw
