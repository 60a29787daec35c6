#pragma once
// The coloured labels list (mode 'C') and the meetings list (mode 'M'):
// ten rows of a picture box and a description. In the meetings list a click
// on a picture box cycles the row's icon (left button forward, any other
// backward) and a double click clears the row. Nothing reaches the planner
// before OK; Cancel, Escape and the close box leave it untouched.

#include "context.h"
#include "meetinglist.h"

#include <QDialog>
#include <QLabel>

class QLineEdit;
class QPushButton;

namespace yw {

class PictureStore;

// A meeting's icon box: a small picture box that reports which mouse button
// clicked it. With the focus (meetings mode), Space, Down, Right or Plus act
// as a left click, Up, Left or Minus as a right click, and Delete as a
// double click.
class IconBox : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked(Qt::MouseButton button);
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::MouseButton m_pressed = Qt::NoButton;
};

class frmColours : public QDialog {
    Q_OBJECT
public:
    static constexpr int Rows = 10;

    // mode: 'C' labels, 'M' meetings (as handed over in DialogMode).
    frmColours(Context &context, const PictureStore &pictures, QChar mode, QWidget *parent = nullptr);

    bool meetingsMode() const { return m_meetings; }
    const MeetingRows &meetingRows() const { return m_rows; }

    IconBox *picColour[Rows];
    QLineEdit *txtDesc[Rows];
    QLabel *lblMeetingsHelp;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QPushButton *cmdSort;
    QPushButton *cmdHelp;

    // The actions behind the controls, as a click runs them.
    void chooseIcon(int row, Qt::MouseButton button);
    void clearIcon(int row);
    void sortRows();
    void ok();

signals:
    void helpRequested(int topic);
    // Cells of removed meetings were cleared: the grid shows the change now.
    void gridChanged();

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showRow(int row);
    bool descriptionsAccepted();
    int helpTopic() const { return m_meetings ? 95 : 90; }

    Context &m_context;
    const PictureStore &m_pictures;
    bool m_meetings;
    MeetingRows m_rows;
};

} // namespace yw
