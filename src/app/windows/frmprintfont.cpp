/*
 * Builds the print font dialog, with lists of families, styles and sizes, a sample label and
 * OK/Cancel. The constructor selects the rows that match the given PrintFont. Each change of row
 * in any list redraws the sample through chosen(), which reads the three lists back into a
 * PrintFont. font() hands out chosen() only after OK. m_givenFamily works both ways: it picks the
 * family row at the start, and it decides whether the given name is kept.
 */
#include "frmprintfont.h"

#include "printfonts.h"

#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <cstdlib>
#include <utility>

namespace yw {
namespace {

// The row order carries the style bits: bit 1 is bold and bit 2 is italic, so row 3 is bold and
// italic.
const char *const StyleNames[] = {"Regular", "Bold", "Italic", "Bold Italic"};

// The row of the text in the list (any case), or -1.
int rowOf(const QListWidget *list, const QString &text)
{
    // The match ignores case, so "arial" finds the row "Arial".
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

QList<int> frmPrintFont::sizes()
{
    QList<int> out;
    // Sizes step by 1 below 12 points and by 2 from 12 up, for example 10, 11, 12, 14, 16. The
    // loop stops before it passes the maximum.
    for (int size = MinPrintFontSize; size <= MaxPrintFontSize; size += size < 12 ? 1 : 2)
        out.append(size);
    return out;
}

frmPrintFont::frmPrintFont(const PrintFont &font, QWidget *parent) : QDialog(parent), m_given(font)
{
    setObjectName(QStringLiteral("frmPrintFont"));
    setWindowTitle(QStringLiteral("Yearwall (Font)"));
    lstFamilies = new QListWidget(this);
    lstFamilies->addItems(PrintFontFamilies());
    lstFamilies->setMinimumWidth(220);
    lstStyles = new QListWidget(this);
    for (const char *style : StyleNames)
        lstStyles->addItem(QString::fromLatin1(style));
    lstSizes = new QListWidget(this);
    for (int size : sizes())
        lstSizes->addItem(QString::number(size));
    for (QListWidget *list : {lstStyles, lstSizes})
        list->setMaximumWidth(110);
    lblSample = new QLabel(QStringLiteral("AaBbYyZz 0123"), this);
    lblSample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblSample->setAlignment(Qt::AlignCenter);
    lblSample->setFixedHeight(60);

    // The font that really prints the given name.
    m_givenFamily = InstalledPrintFamily(font.name);
    int row = rowOf(lstFamilies, m_givenFamily);
    // If the installed family is not listed, the family Qt actually resolves for the font is
    // tried. If that is also missing, qMax below selects row 0.
    if (row < 0) {
        m_givenFamily = QFontInfo(PrintQFont(font)).family();
        row = rowOf(lstFamilies, m_givenFamily);
    }
    lstFamilies->setCurrentRow(qMax(0, row));
    // Regular gives row 0, bold row 1, italic row 2, and bold italic row 3.
    lstStyles->setCurrentRow((font.bold ? 1 : 0) + (font.italic ? 2 : 0));
    // The offered size nearest the given one.
    const QList<int> offered = sizes();
    // The comparison is strict, so on a tie the earlier, smaller size wins. For example, given 13
    // with 12 and 14 offered, both are 1 away and 12 is kept.
    int nearest = 0;
    for (int i = 0; i < offered.size(); ++i)
        if (std::abs(offered.at(i) - font.size) < std::abs(offered.at(nearest) - font.size))
            nearest = i;
    lstSizes->setCurrentRow(nearest);

    auto *buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QDialogButtonBox::Ok);
    cmdCancel = buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // These connections are made after the starting rows are set, so those settings draw nothing.
    // The single showSample call below draws the first sample.
    for (QListWidget *list : {lstFamilies, lstStyles, lstSizes})
        connect(list, &QListWidget::currentRowChanged, this, &frmPrintFont::showSample);

    auto *layout = new QGridLayout(this);
    const std::pair<const char *, QListWidget *> columns[] = {
        {"&Font:", lstFamilies}, {"Font st&yle:", lstStyles}, {"&Size:", lstSizes}};
    for (int column = 0; column < 3; ++column) {
        auto *label = new QLabel(QString::fromLatin1(columns[column].first), this);
        label->setBuddy(columns[column].second);
        layout->addWidget(label, 0, column);
        layout->addWidget(columns[column].second, 1, column);
    }
    layout->addWidget(lblSample, 2, 0, 1, 3);
    layout->addWidget(buttons, 3, 0, 1, 3);
    showSample();
}

PrintFont frmPrintFont::chosen() const
{
    PrintFont font;
    // A list with no current item falls back to the given family.
    const QString family = lstFamilies->currentItem() ? lstFamilies->currentItem()->text() : m_givenFamily;
    // The given name is kept while its own family stays chosen.
    font.name = family.compare(m_givenFamily, Qt::CaseInsensitive) == 0 ? m_given.name : family;
    // The size is the number shown on the selected row. With no row selected, the given size is
    // kept.
    font.size = lstSizes->currentItem() ? lstSizes->currentItem()->text().toInt() : m_given.size;
    // With no style row, currentRow is -1, which becomes 0, regular.
    const int style = qMax(0, lstStyles->currentRow());
    font.bold = style & 1;
    font.italic = style & 2;
    return font;
}

PrintFont frmPrintFont::font() const
{
    // result() is Accepted only after OK. Before the dialog runs, or after Cancel, the font passed
    // in is returned unchanged.
    return result() == QDialog::Accepted ? chosen() : m_given;
}

void frmPrintFont::showSample()
{
    QFont sample = PrintQFont(chosen());
    lblSample->setFont(sample);
}

} // namespace yw
