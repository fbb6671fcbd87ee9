#include "core/FileTypes.h"

#include <QHash>

namespace {

struct Registry {
    QHash<QString, const FileType *> types; // key: lower-case name
    QHash<QString, int> count;
    QList<const FileType *> registered;       // identity of records registered
};

Registry &registry()
{
    static Registry r;
    return r;
}

struct Properties {
    FileTypePtr pImageGif, pImagePict, pImagePng, pImageTiff, pImageXBmp, pAny, pRbd, pJpeg, pText;
    QList<FileTypePtr> all;
};

Properties &props()
{
    static Properties p;
    return p;
}

} // namespace

FileType::operator QString() const
{
    Registry &r = registry();
    if (!r.registered.contains(this)) {
        r.registered.append(this);
        r.types.insert(Name.toLower(), this);
        r.count[Name.toLower()] += 1;
    }
    return Name;
}

QStringList FileType::suffixes() const
{
    QStringList out;
    for (const QString &e : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out << (e.startsWith(QLatin1Char('.')) ? e.mid(1) : e);
    return out;
}

QString FileType::filter() const
{
    QStringList patterns;
    for (const QString &s : suffixes())
        patterns << QStringLiteral("*.") + s;
    if (patterns.isEmpty())
        patterns << QStringLiteral("*");
    return Name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

namespace FileTypes {

void build()
{
    Properties &p = props();
    // Records handed out earlier stay valid (the registry refers to them).
    static QList<FileTypePtr> frueher;
    frueher += p.all;
    p.all.clear();
    struct Def {
        FileTypePtr Properties::*slot;
        const char *name, *ext, *type, *creator;
    };
    const Def defs[] = {
        {&Properties::pImageGif, "image/gif", ".gif", "GIFf", "prvw"},
        {&Properties::pImagePict, "image/pict", ".pict;.pic;.pct", "PICT", "ttxt"},
        {&Properties::pImagePng, "image/png", ".png", "PNGf", "ogle"},
        {&Properties::pImageTiff, "image/tiff", ".jfx;.tif;.tiff", "TIFF", "????"},
        {&Properties::pImageXBmp, "image/x-bmp", ".bmp", "BMPf", "ogle"},
        {&Properties::pAny, "any", "", "????", "????"},
        {&Properties::pRbd, "rbd", ".rbd", "????", "????"},
        {&Properties::pJpeg, "image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw"},
        {&Properties::pText, "text/plain",
         ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt", "TEXT", "????"},
    };
    for (const Def &d : defs) {
        auto t = std::make_shared<FileType>();
        t->Name = QString::fromUtf8(d.name);
        t->Extensions = QString::fromUtf8(d.ext);
        t->MacType = QString::fromUtf8(d.type);
        t->MacCreator = QString::fromUtf8(d.creator);
        t->MimeType.clear();
        t->Imported = true;
        t->ConformsTo.clear();
        p.*(d.slot) = t;
        p.all.append(t);
        (void)QString(*t); // registers it under its Name
    }
}

FileTypePtr ImageGif() { return props().pImageGif; }
FileTypePtr ImagePict() { return props().pImagePict; }
FileTypePtr ImagePng() { return props().pImagePng; }
FileTypePtr ImageTiff() { return props().pImageTiff; }
FileTypePtr ImageXBmp() { return props().pImageXBmp; }
FileTypePtr Any() { return props().pAny; }
FileTypePtr Rbd() { return props().pRbd; }
FileTypePtr Jpeg() { return props().pJpeg; }
FileTypePtr Text() { return props().pText; }

const QList<FileTypePtr> &pAllFileTypes()
{
    return props().all;
}

const FileType *lookup(const QString &name)
{
    return registry().types.value(name.toLower(), nullptr);
}

int registrations(const QString &name)
{
    return registry().count.value(name.toLower(), 0);
}

QString filterFor(const QString &name)
{
    const FileType *t = lookup(name);
    return t ? t->filter() : QString();
}

} // namespace FileTypes
