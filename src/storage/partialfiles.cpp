/*
 * Names, recognises and clears the hidden partial files beside a destination. PartialFileName
 * builds '.', the name, ".yw-" and eight random letters or digits. IsPartialFileOf accepts that
 * form or the older '.' plus six alphanumerics. RemoveStalePartialFiles lists the folder through
 * the descriptor FindWritePlace gives. It unlinks matching regular files unmodified for
 * StalePartialSeconds.
 */
#include "partialfiles.h"

#include "safepath.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace yw {

namespace {

const QByteArray Marker = ".yw-";
constexpr int SuffixLength = 8;
constexpr int EarlierSuffixLength = 6;   // mkstemp's "XXXXXX"

// Only ASCII letters and digits count; empty text is refused.
bool Alphanumeric(QByteArrayView text)
{
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return !text.isEmpty();
}

} // namespace

QByteArray PartialFileName(const QByteArray &destinationName)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(SuffixLength, '0');
    for (char &c : suffix)
        c = Letters[QRandomGenerator::system()->bounded(int(sizeof Letters - 1))];
    return '.' + destinationName + Marker + suffix;
}

bool IsPartialFileOf(const QByteArray &entry, const QByteArray &destinationName)
{
    const QByteArray stem = '.' + destinationName;
    if (!entry.startsWith(stem))
        return false;
    const QByteArrayView rest = QByteArrayView(entry).sliced(stem.size());
    if (rest.startsWith(Marker))
        return rest.size() == Marker.size() + SuffixLength && Alphanumeric(rest.sliced(Marker.size()));
    // ".team.yrw.a1B2c3": rest ".a1B2c3" is 1 + 6 = 7 bytes.
    return rest.size() == 1 + EarlierSuffixLength && rest.front() == '.' && Alphanumeric(rest.sliced(1));
}

int RemoveStalePartialFiles(const QString &realPath)
{
    WritePlace place;
    if (FindWritePlace(realPath, place) != PlaceResult::Found || place.name() == ".")
        return 0;
    // Opening "." relative to the found folder's descriptor lists that same folder without walking
    // the path again.
    const int listing = ::openat(place.folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *folder = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!folder) {
        // fdopendir failing leaves the descriptor open, so it is closed here; on success closedir
        // closes it.
        if (listing >= 0)
            ::close(listing);
        return 0;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    int removed = 0;
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (!IsPartialFileOf(name, place.name()))
            continue;
        struct stat info {};
        // AT_SYMLINK_NOFOLLOW makes a link with a partial's name fail S_ISREG and be skipped; a
        // file changed under five minutes ago may be a live write.
        if (::fstatat(place.folder(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)
            || now - qint64(info.st_mtim.tv_sec) < StalePartialSeconds)
            continue;
        if (::unlinkat(place.folder(), name.constData(), 0) == 0)
            ++removed;
    }
    ::closedir(folder);
    return removed;
}

} // namespace yw
