// Every window that edits a text of the planner accepts or refuses it as the
// one validator does, before anything changes: a table of texts through each.
// Whatever a window accepts, the planner still passes the validator, so a
// later save never fails on it.

#include "dialogfixture.h"

#include "backup.h"
#include "frmaddline.h"
#include "frmbackup.h"
#include "frmcolours.h"
#include "frminfo.h"
#include "frmnewfile.h"
#include "newplanner.h"
#include "notes.h"
#include "opening.h"
#include "plannervalidator.h"
#include "storagesession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace yw;
using namespace yw::test;

namespace {

struct TextCase {
    const char *name;
    const char16_t *text;
};

const TextCase Texts[] = {
    {"Plain", u"Team day"},
    {"SeparatorInside", u"Audit \u00FE review"},
    {"SeparatorAtTheEnd", u"Audit\u00FE"},
    {"LabelMarkerFirst", u"\u00FE\u00FE\u00FEAudit"},
    {"IdeographicSpaceAlone", u"\u3000"},
    {"IdeographicSpaceInside", u"Team\u3000day"},
    {"OutsideWindows1252", u"Team \u4E2D"},
    {"EuroSign", u"\u20AC 5 lunch"},
    {"LineFeed", u"two\nlines"},
    {"CarriageReturn", u"two\rlines"},
    {"EscapeByte", u"a\u000Eb"},
    {"ThirtyOneCharacters", u"abcdefghijklmnopqrstuvwxyz01234"},
    {"Initials", u"ABC"},
};

// The windows that edit texts, each with the kind of text it edits.
enum class Field { Note, Label, Meeting, Group, Name, Initials, TypeDescription, Title, BackupPath };

struct FieldCase {
    Field field;
    const char *name;
    PlannerText kind;
};

const FieldCase Fields[] = {
    {Field::Note, "Note", PlannerText::NoteText},
    {Field::Label, "LabelDescription", PlannerText::LabelDescription},
    {Field::Meeting, "MeetingDescription", PlannerText::MeetingDescription},
    {Field::Group, "NameLineGroup", PlannerText::Group},
    {Field::Name, "NameLineName", PlannerText::Name},
    {Field::Initials, "NameLineInitials", PlannerText::Initials},
    {Field::TypeDescription, "EmployeeType", PlannerText::TypeDescription},
    {Field::Title, "PlannerTitle", PlannerText::Title},
    {Field::BackupPath, "QuickBackupPath", PlannerText::LineValue},
};

class TextThroughTheValidator : public DialogTest, public testing::WithParamInterface<FieldCase> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        session = std::make_unique<StorageSession>(context);
    }

    // A fresh planner of two people with one meeting, open and held.
    void openPlanner()
    {
        session->hold.release();   // the last text's planner is let go before it is written again
        path = writePlanner(QStringLiteral("texts.yrw"), 2);
        ASSERT_EQ(OpenPlannerFile(*session, path, true), PlannerOk);
        state.currentFilePath = path;
        planner.meetings = {{'a', QStringLiteral("Board")}};
        ScriptedMessenger quiet;
        BuildWeekCalendar(planner, state.calendar, clock.today(), quiet);
        messenger.shown.clear();
    }

    // Puts text into the window's box for the field and presses OK; returns
    // the text as the box held it then.
    QString typeAndConfirm(Field field, const QString &text)
    {
        switch (field) {
        case Field::Note: {
            state.dialogMode.clear();
            frmInfo w(context, pictures, 0, 3, false);
            w.txtInfo->setPlainText(text);
            const QString held = w.noteText();
            w.ok();
            return held;
        }
        case Field::Label:
        case Field::Meeting: {
            const QChar mode = field == Field::Label ? QLatin1Char('C') : QLatin1Char('M');
            state.dialogMode = QString(mode);
            frmColours w(context, pictures, mode);
            w.txtDesc[0]->setText(text);
            w.ok();
            return w.txtDesc[0]->text();
        }
        case Field::Group:
        case Field::Name:
        case Field::Initials: {
            frmAddLine w(planner, state.calendar, messenger, clock, 'A', 0, NameLine());
            w.cmbGroup->setEditText(field == Field::Group ? text : QStringLiteral("Sales"));
            w.txtName->setText(field == Field::Name ? text : QStringLiteral("Ann Lee"));
            if (field == Field::Initials)
                w.txtInits->setText(text);
            const QString held = field == Field::Group  ? w.cmbGroup->currentText()
                                 : field == Field::Name ? w.txtName->text()
                                                        : w.txtInits->text().left(NameLine::InitialsWidth);
            w.cmdOK->click();
            if (w.LineAccepted()) {
                planner.nameLines << w.accepted().line;
                planner.gridDataRows << QByteArray(planner.columnCount(), ' ') << QByteArray(planner.columnCount(), ' ');
            }
            return held;
        }
        case Field::TypeDescription: {
            frmAddLine w(planner, state.calendar, messenger, clock, 'A', 0, NameLine());
            w.askText = [&](const QString &, const QString &, const QString &) { return std::optional<QString>(text); };
            w.txtName->setText(QStringLiteral("Ann Lee"));
            w.cmdChange[0]->click();
            planner.employeeTypeDescriptions[0] = w.typeDescriptions()[0];
            // A blank answer keeps the caption, as Cancel does.
            return text.trimmed().isEmpty() ? w.typeDescriptions()[0] : text;
        }
        case Field::Title: {
            frmNewFile w(QLatin1Char('N'), frmNewFile::Start{}, {},
                         [this](const FileDetails &d) { return ApplyFileDetails(*session, d); });
            w.txtName01->setText(QStringLiteral("Team"));
            w.txtName02->setText(text);
            const QString held = w.txtName02->text().trimmed();
            w.cmdOK->click();
            return held;
        }
        case Field::BackupPath: {
            frmBackup::Actions actions;
            actions.apply = [this](bool on, const QString &p) { return ApplyQuickBackup(*session, on, p); };
            frmBackup w(QLatin1Char('B'), false, QString(), actions);
            w.txtBackup->setText(QStringLiteral("/media/stick/") + text);
            w.chkQuickBackup->click();
            const QString held = w.path();
            w.cmdSave->click();
            return held;
        }
        }
        return {};
    }

    // The value the planner holds now for the field.
    QString stored(Field field) const
    {
        switch (field) {
        case Field::Note: {
            const qsizetype at = FindNote(planner, 0, 3);
            return at < 0 ? QString() : planner.notes.at(at).text;
        }
        case Field::Label: return planner.colouredLabels.value(0);
        case Field::Meeting: return planner.meetings.value(0).description;
        case Field::Group: return planner.nameLines.last().group.trimmed();
        case Field::Name: return planner.nameLines.last().name.trimmed();
        case Field::Initials: return planner.nameLines.last().initials.trimmed();
        case Field::TypeDescription: return planner.employeeTypeDescriptions[0];
        case Field::Title: return planner.name2;
        case Field::BackupPath: return planner.quickBackupOn ? planner.quickBackupFilePath : QString();
        }
        return {};
    }

    std::unique_ptr<StorageSession> session;
    QString path;
};

// Each window takes every text of the table in turn, on a fresh planner.
TEST_P(TextThroughTheValidator, IsKeptExactlyWhenTheValidatorAcceptsIt)
{
    const FieldCase &field = GetParam();
    for (const TextCase &text : Texts) {
        SCOPED_TRACE(text.name);
        openPlanner();
        const Planner before = planner;
        const QString held = typeAndConfirm(field.field, QString::fromUtf16(text.text));
        const bool accepted = PlannerTextProblem(field.kind, held).isEmpty();
        if (accepted) {
            EXPECT_TRUE(messenger.shown.isEmpty()) << messenger.shown.value(0).text.toStdString();
            // Name line fields are kept to their widths, trimmed.
            EXPECT_EQ(stored(field.field).trimmed(), held.trimmed()) << "the text was kept";
        } else {
            // Refused with a message, before anything changed.
            EXPECT_EQ(messenger.shown.size(), 1);
            EXPECT_EQ(planner, before);
        }
        // Whatever the window kept, the planner can still be saved.
        EXPECT_EQ(PlannerProblem(planner).toStdString(), std::string());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TextThroughTheValidator, testing::ValuesIn(Fields),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
