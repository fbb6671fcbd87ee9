#pragma once
// Search of files and folders that teachers and other programs deliver. Their
// names may be written in UTF-8, in Mac Roman or in Windows Latin-1
// (windows-1252); every name is tried in the three encodings, letter case
// ignored.
//
// On a system whose file names are bytes (Linux), a name written in a legacy
// encoding cannot be addressed through a Qt path. The searches give such a
// file's path as text with the name decoded in the encoding that matched;
// nativerPfad() and oeffneDatei() find the file system's spelling again.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>

namespace DateiverwaltungUa {

// A file or folder as PruefeFile gives it.
struct Ordnereintrag {
    QString name;          // the name as text
    QString path;          // native path as text
    QByteArray nativePath; // the path as the file system spells it
    bool exists = false;
    bool isFolder = false;
};

// The user's cancel request, asked before each entry of a walk. A request,
// once seen, ends the whole search. Without a check installed nothing cancels.
void setAbbruchPruefung(std::function<bool()> check);

// Searches the tree below folder (depth first, the folder's own name is not
// compared) for a folder called name. On success name becomes the native
// path of the folder found and found becomes true; otherwise both stay.
// Links are not followed. Entries are taken in the order of their names.
void RecurseFolder(const QString &folder, QString &name, bool &found);

// Searches the tree below folder for a file with suffix "txt" or "bin" whose
// name contains name without its last four characters. Each match writes the
// file's native path into path; within one folder the first match ends that
// folder's walk, the enclosing folders go on, so the match found last stands.
// Without a match path stays. A name of four characters or fewer matches
// nothing.
void RecurseFiles1(const QString &folder, const QString &name, QString &path);

// The child name of folder: the existing one in UTF-8, else in Windows
// Latin-1, else the item of the name in Mac Roman (which may not exist).
// Nothing when no folder is given. A name that is no single file name
// ("", ".", "..", or one with a path separator) gives an item that does not
// exist.
std::optional<Ordnereintrag> PruefeFile(const QString &folder, const QString &name);

// The file system's spelling of a path that the searches returned (names
// tried as given, then in Windows Latin-1, then in Mac Roman); empty when
// nothing of that name exists.
QByteArray nativerPfad(const QString &path);
bool existiert(const QString &path);
// Opens such a path. Names in a legacy encoding can be opened for reading.
bool oeffneDatei(QFile &file, const QString &path, QIODevice::OpenMode mode);

// The text behind the last "." of a file name; empty when there is none or
// the name ends in ".".
QString dateiSuffix(const QString &fileName);

} // namespace DateiverwaltungUa
