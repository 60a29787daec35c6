#pragma once
// The help's table of contents as data: which page answers each numbered
// topic, the pictures the pages may show, and a small word index for the
// viewer's search. No window is needed, so tests check the pages directly.

#include "pictureid.h"

#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace yw {

struct HelpTopic {
    int number;      // 0 is the contents
    QString page;    // file name inside the help folder
    QString title;
};

class HelpTopics {
public:
    // Every topic a window or menu opens, contents first.
    static const QList<HelpTopic> &all();
    // The page of a topic; the contents for a number without a page.
    static QString pageOf(int topic);
    // The pages of common tasks, which the contents and "How do I?" list.
    static const QList<HelpTopic> &tasks();
};

// A picture a help page shows as <img src="picture:KEY">. KEY is the cell
// code of a symbol ("A".."O", "0".."9" labels, "=" or "a".."z" meetings,
// "-" not available, "bank" bank holiday, "note" the note mark) or
// "tool:NAME" for a toolbar button ("tool:Exit" .. "tool:Edit",
// "tool:BankHol", "tool:Blank", "tool:UnDo", "tool:edit1" .. "tool:edit6").
struct HelpPicture {
    Picture picture;
    QSize size;      // in screen pixels at a scale of 1
};
std::optional<HelpPicture> HelpPictureFor(const QString &key);

// The words of every page of the help folder, for the viewer's search.
class HelpIndex {
public:
    struct Hit {
        QString page;
        QString title;
        int score;
    };

    // Reads every .html page of the folder.
    void build(const QString &folder);
    // Pages holding every word of the query, best first.
    QList<Hit> search(const QString &query) const;
    int pageCount() const { return int(m_pages.size()); }

    // The title (first h1) and the plain words of a page's HTML.
    static QString titleOf(const QString &html);
    static QStringList wordsOf(const QString &html);

private:
    struct Page {
        QString file;
        QString title;
        QMap<QString, int> words;
    };
    QList<Page> m_pages;
};

} // namespace yw
