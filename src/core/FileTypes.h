#pragma once
// The program's file types: nine named types that open and save dialogs and
// drop targets refer to by name. Built once before the application object,
// each registered under its Name as it is built.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

struct FileType {
    QString Name;
    QString Extensions;   // ".gif;.png" (leading dots, ";" between, no blanks)
    QString MacType;
    QString MacCreator;
    QString MimeType;
    QString ConformsTo;
    bool Imported = false;
    QString UTI;

    // Registers the type unless it is registered already; yields its Name.
    operator QString() const;
    // The extensions without dots.
    QStringList suffixes() const;
    // A dialog filter "image/jpeg (*.jfif *.jpe *.jpeg *.jpg)"; "*" for none.
    QString filter() const;
};
using FileTypePtr = std::shared_ptr<FileType>;

namespace FileTypes {
// Builds the set (again: fresh records, registered anew).
void build();
FileTypePtr ImageGif();
FileTypePtr ImagePict();
FileTypePtr ImagePng();
FileTypePtr ImageTiff();
FileTypePtr ImageXBmp();
FileTypePtr Any();
FileTypePtr Rbd();
FileTypePtr Jpeg();
FileTypePtr Text();
// All nine in order (empty before build).
const QList<FileTypePtr> &pAllFileTypes();

// The registry: the type registered under a name (case ignored), nullptr
// for none; how often a name was registered; the dialog filter of a name.
const FileType *lookup(const QString &name);
int registrations(const QString &name);
QString filterFor(const QString &name);
} // namespace FileTypes
