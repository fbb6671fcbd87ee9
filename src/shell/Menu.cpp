#include "shell/Menu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

namespace {

struct ItemDef {
    const char *name;
    const char *caption;
    const char *shortcut;
    const char *picture;
};

struct MenuDef {
    const char *name;
    const char *caption;
    QList<ItemDef> items;
};

// Sub-menus that hold an item array: sub-menu name, array name, template caption.
struct ArrayDef {
    const char *subMenu;
    const char *array;
    const char *templ;
};

const QList<ArrayDef> &arrays()
{
    static const QList<ArrayDef> a = {
        {"DateienJhrg", "jahrgang", ""},
        {"SchJNeu", "NeuJahrgang", "Ohne Titel"},
        {"SchriftFonts", "FontsFont", "Font"},
        {"Fontgroesse", "FSize", "9"},
        {"Linienbreite", "LBreite", "0"},
    };
    return a;
}

const QList<MenuDef> &menuDefs()
{
    static const QList<MenuDef> defs = {
        {"FileMenu",
         "&Dateien",
         {
             {"DateienJhrg", "Jahrgang laden", "", ""},
             {"UntitledSeparator3", "-", "", ""},
             {"DateiJgladen", "Jahrgangsdaten", "Cmd+J", ""},
             {"SchJNeu", "neues Schuljahr", "", ""},
             {"UntitledSeparator1", "-", "", ""},
             {"FileSchuelerdatei", "Schülerdaten", "Cmd+S", "Schueler"},
             {"DateienNoten", "Noten der Schüler", "Cmd+N", "Schueler"},
             {"Pruefe", "Fremdsprachen, Prüfungen", "", "Schueler"},
             {"DateienKompetenzen", "Kompetenzen", "", "Schueler"},
             {"UntitledSeparator20", "-", "", ""},
             {"Vers", "Versäumnisse in den Kursen", "", "Schueler"},
             {"mndlschrftl", "Zwischennnoten, mndl./schr. Leistungen", "", "Schueler"},
             {"Stundenplan", "Stundenplan", "", "Schueler"},
             {"FachNiveau", "Fachniveau", "", "Schueler"},
             {"UntitledSeparator8", "-", "", ""},
             {"DateiKlassdatei", "Klassen", "", "klasse2"},
             {"DateiKursedatei", "Kurse", "Cmd+K", "Kurs"},
             {"UntitledSeparator0", "-", "", ""},
             {"FileFaecherdatei", "Fächer", "Cmd+F", "Faecher"},
             {"FileLehrerdatei", "Lehrer", "Cmd+L", "Lehrer"},
             {"UntitledSeparator", "-", "", ""},
             {"DateienSchule", "Schuldaten", "", "Schule2"},
             {"UntitledSeparator5", "-", "", ""},
             {"AppleAboutPelna", "Über \"Wabo\"", "", "Wabomini"},
             {"FileQuit", "&Ende", "Cmd+Q", ""},
         }},
        {"ArbeitsMenu",
         "Arbeitsfelder",
         {
             {"ThemenDrucken", "Listen / Übersichten", "", ""},
             {"ArbeitsfelderListen", "Schülerlisten nach Auswahl", "", ""},
             {"UntitledSeparator2", "-", "", ""},
             {"AufgabenZeugnisse", "Zeugnisse und Zeugniskonferenzen", "", "logoHH"},
             {"Noteneingabe", "Noteneingabe, Notenimport", "", "zensur2"},
             {"Zeugnisbemerkungen", "Zeugnisbemerkungen", "", "Bemerk"},
             {"Anmerkungen", "Anmerkungen der Kurslehrer", "", "Bemerk2"},
             {"AufgabenAbschluss", "Prognosen / Abschlüsse", "", "w\u00fcrfel"},
             {"Fehlzeiten", "Fehlzeiteneingabe (Summen)", "", "weiss2"},
             {"Komp", "Kompetenzeingabe (Zeugnis)", "", "weiss2"},
             {"AufgabenAbgang", "Abschluss-/Abgangszeugnisse", "", "logoHH"},
             {"UntitledSeparator9", "-", "", ""},
             {"ArbeitsfelderPrff", "Schüler <- Prüfungsfächer", "", "weiss2"},
             {"ArbeitsfelderPruefung", "Eingabe der Prüfungsergebnisse", "", "zensur1"},
             {"Pruefung", "Prüfungen - Listen, Mitteilungen", "", "weiss2"},
             {"DateienPraxis", "Praxisor.Prüfung / Betriebl.Lernaufgabe", "", "weiss2"},
             {"UntitledSeparator16", "-", "", ""},
             {"Kurseinstufung", "Kurseinstufungen (StS)", "", ""},
             {"empfehlung", "Empfehlung zur Schullaufbahn (Gy)", "", ""},
         }},
        {"KurseSchuelerMenu",
         "Kurse-Schüler-Klassen",
         {
             {"KuEinrichten", "Kursedatei neu einrichten", "", ""},
             {"JgUeb1", "jahrgangsübergr. WP-Kurse einrichten", "", ""},
             {"UntitledSeparator21", "-", "", ""},
             {"Zuordnung2", "Schüler <- Kurse", "", "Schueler"},
             {"Tutoren", "Klasse  <- Schüler", "", ""},
             {"UntitledSeparator22", "-", "", ""},
             {"Zuordnung", "Kurs <- Schüler", "", "Kurs"},
             {"Klassenkurse", "differ. Klassenkurse <- Schüler", "", ""},
             {"KlassKurs", "Kurs <- Klassen", "", ""},
             {"Niveau", "Kurs <- Schülerniveau", "", ""},
         }},
        {"ImExport",
         "Kontrolle, Im-/Export, ...",
         {
             {"kontrolle1", "Kontrolle", "", "kontrolle"},
             {"ArbeitsfelderAendern", "Änderungen", "", "Aendern"},
             {"UntitledSeparator13", "-", "", ""},
             {"export", "Datenexport", "", "Ex"},
             {"Datenimport", "Datenimport", "", "Ex2"},
             {"UntitledSeparator18", "-", "", ""},
             {"Statistik", "Statistik", "", "statist"},
             {"UntitledSeparator19", "-", "", ""},
             {"ExcelExport", "Excel-Export", "", "excel"},
         }},
        {"EditMenu",
         "Textbearbeitung",
         {
             {"Textbearb", "Text bearbeiten", "", "editselallmini"},
             {"UntitledSeparator11", "-", "", ""},
             {"EditUndo", "Widerrufen", "Cmd+Z", ""},
             {"EditRedo", "Wiederholen", "Cmd+Shift+Z", ""},
             {"EditCut", "Ausschneiden", "Cmd+X", ""},
             {"EditCopy", "Kopieren", "Cmd+C", ""},
             {"EditPaste", "Einfügen", "Cmd+V", ""},
             {"EditClear", "Löschen", "", ""},
             {"EditSelectAll", "Alles auswählen", "Cmd+A", ""},
             {"UntitledSeparator7", "-", "", ""},
             {"Fenster", "Fenster schließen", "Cmd+w", ""},
         }},
        {"Schrift",
         "Einstellungen ...",
         {
             {"SchriftFonts", "Fonts", "", ""},
             {"Fontgroesse", "Fontgröße", "", ""},
             {"Linienbreite", "Linienbreite", "", ""},
             {"DruckPageSetup", "Papierformat", "", ""},
             {"Druckeinst", "Drucker", "", "printMiniMini"},
             {"UntitledSeparator14", "-", "", ""},
             {"BildschSpeichern", "Fenster speichern", "", ""},
             {"BildschDruck", "Fenster drucken", "", ""},
             {"UntitledSeparator6", "-", "", ""},
             {"UpdateSuche", "Updatesuche: Ja", "", "net"},
         }},
        {"HilfeMenu",
         "Hilfe, Infos",
         {
             {"HilfeAnleitung", "Bedienungsanleitung", "", "Frage2"},
             {"UntitledSeparator4", "-", "", ""},
             {"HilfeNeues", "Neues von den Programmen", "", "net"},
             {"HilfenachUpdatesuchen", "nach Update suchen", "", "net"},
             {"UntitledSeparator15", "-", "", ""},
             {"HilfeKalender", "Jahreskalender", "", "Kalender"},
         }},
    };
    return defs;
}

const ArrayDef *arrayOfSubMenu(const QString &name)
{
    for (const ArrayDef &a : arrays())
        if (name.compare(QLatin1String(a.subMenu), Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

const ArrayDef *arrayByName(const QString &name)
{
    for (const ArrayDef &a : arrays())
        if (name.compare(QLatin1String(a.array), Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

QString lower(const QString &s)
{
    return s.toLower();
}

} // namespace

Menu &Menu::instance()
{
    static Menu *bar = new Menu; // lives to the end of the program
    return *bar;
}

QStringList Menu::menuNames()
{
    QStringList names;
    for (const MenuDef &m : menuDefs())
        names << QString::fromUtf8(m.name);
    return names;
}

QStringList Menu::arrayNames()
{
    QStringList names;
    for (const ArrayDef &a : arrays())
        names << QString::fromUtf8(a.array);
    return names;
}

Menu::Menu()
{
    for (const MenuDef &def : menuDefs()) {
        auto *m = new QMenu(QString::fromUtf8(def.caption));
        m->setObjectName(QString::fromUtf8(def.name));
        m->menuAction()->setObjectName(m->objectName());
        registerAction(m->menuAction());
        m_subMenus.insert(lower(m->objectName()), m);
        connect(m, &QMenu::aboutToShow, this, &Menu::aboutToShowMenu);
        m_menus << m;
        for (const ItemDef &it : def.items) {
            const QString name = QString::fromUtf8(it.name);
            const bool autoEnabled = name != QLatin1String("FileSchuelerdatei")
                                     && name != QLatin1String("DateiKursedatei");
            QAction *a = addItem(m, name, QString::fromUtf8(it.caption), QString::fromUtf8(it.shortcut),
                                 QString::fromUtf8(it.picture), autoEnabled);
            if (name == QLatin1String("AppleAboutPelna"))
                a->setMenuRole(QAction::AboutRole);
            else if (name == QLatin1String("FileQuit"))
                a->setMenuRole(QAction::QuitRole);
        }
    }
}

Menu::~Menu()
{
    qDeleteAll(m_menus);
}

QAction *Menu::addItem(QMenu *parent, const QString &name, const QString &caption, const QString &shortcut,
                       const QString &picture, bool autoEnabled)
{
    if (const ArrayDef *arr = arrayOfSubMenu(name)) {
        auto *sub = new QMenu(caption, parent);
        sub->setObjectName(name);
        sub->menuAction()->setObjectName(name);
        parent->addMenu(sub);
        registerAction(sub->menuAction());
        m_subMenus.insert(lower(name), sub);
        connect(sub, &QMenu::aboutToShow, this, &Menu::aboutToShowMenu);
        // The array's template member, index 0.
        auto *member = new QAction(QString::fromUtf8(arr->templ), sub);
        member->setObjectName(QString::fromUtf8(arr->array));
        member->setProperty("index", 0);
        member->setMenuRole(QAction::NoRole);
        sub->addAction(member);
        registerAction(member);
        connect(member, &QAction::triggered, this, [this, member] {
            Q_EMIT chosen(member->objectName(), member->property("index").toInt());
        });
        return sub->menuAction();
    }
    auto *a = new QAction(caption, parent);
    a->setObjectName(name);
    a->setMenuRole(QAction::NoRole);
    a->setProperty("autoEnabled", autoEnabled);
    if (caption == QLatin1String("-")) {
        // A separator shows no text (some styles would draw the "-").
        a->setText(QString());
        a->setSeparator(true);
    } else {
        if (!shortcut.isEmpty()) {
            a->setShortcut(keySequence(shortcut));
            // Every window obeys the bar's shortcuts, not only those that
            // show the bar; a disabled item's shortcut does nothing.
            a->setShortcutContext(Qt::ApplicationShortcut);
        }
        if (!picture.isEmpty()) {
            a->setProperty("picture", picture);
            a->setIcon(icon(picture));
        }
        connect(a, &QAction::triggered, this, [this, a] { Q_EMIT chosen(a->objectName(), -1); });
    }
    parent->addAction(a);
    registerAction(a);
    return a;
}

void Menu::registerAction(QAction *action)
{
    m_items[lower(action->objectName())].append(action);
    m_all.append(action);
}

QIcon Menu::icon(const QString &picture)
{
    auto it = m_pictures.constFind(picture);
    if (it != m_pictures.constEnd())
        return *it;
    // The pictures are compiled into the program's static library; its
    // resources are registered on first use.
    static const bool resourcesReady = [] {
        Q_INIT_RESOURCE(menu);
        return true;
    }();
    Q_UNUSED(resourcesReady);
    // A missing picture leaves the item without an icon.
    QPixmap pm;
    QIcon ic;
    if (pm.load(QStringLiteral(":/menu/") + pictureFile(picture)))
        ic = QIcon(pm);
    m_pictures.insert(picture, ic);
    return ic;
}

QMenu *Menu::menu(const QString &name) const
{
    return m_subMenus.value(lower(name), nullptr);
}

void Menu::installInto(QMenuBar *bar) const
{
    if (!bar)
        return;
    for (QMenu *m : m_menus)
        bar->addMenu(m);
}

QAction *Menu::item(const QString &name, int index) const
{
    const QList<QAction *> list = m_items.value(lower(name));
    if (list.isEmpty())
        return nullptr;
    if (arrayByName(name)) {
        for (QAction *a : list)
            if (a->property("index").toInt() == index)
                return a;
        return nullptr;
    }
    return index == 0 ? list.first() : nullptr;
}

QList<QAction *> Menu::children(const QString &menuName) const
{
    QMenu *m = menu(menuName);
    return m ? m->actions() : QList<QAction *>();
}

QList<QAction *> Menu::members(const QString &arrayName) const
{
    if (!arrayByName(arrayName))
        return {};
    return m_items.value(lower(arrayName));
}

QAction *Menu::appendMember(const QString &arrayName)
{
    const ArrayDef *arr = arrayByName(arrayName);
    if (!arr)
        return nullptr;
    QMenu *sub = menu(QString::fromUtf8(arr->subMenu));
    const QList<QAction *> existing = members(arrayName);
    auto *member = new QAction(QString::fromUtf8(arr->templ), sub);
    member->setObjectName(QString::fromUtf8(arr->array));
    member->setProperty("index", int(existing.size()));
    member->setMenuRole(QAction::NoRole);
    sub->addAction(member);
    registerAction(member);
    connect(member, &QAction::triggered, this, [this, member] {
        Q_EMIT chosen(member->objectName(), member->property("index").toInt());
    });
    return member;
}

QList<QAction *> Menu::allItems() const
{
    return m_all;
}

void Menu::setCaption(const QString &name, const QString &caption, int index)
{
    if (QAction *a = item(name, index))
        a->setText(caption);
}

QString Menu::caption(const QString &name, int index) const
{
    QAction *a = item(name, index);
    return a ? a->text() : QString();
}

void Menu::setEnabled(const QString &name, bool enabled, int index)
{
    if (QAction *a = item(name, index))
        a->setEnabled(enabled);
}

bool Menu::isEnabled(const QString &name, int index) const
{
    QAction *a = item(name, index);
    return a && a->isEnabled();
}

QString Menu::pictureOf(const QString &name)
{
    for (const MenuDef &m : menuDefs())
        for (const ItemDef &it : m.items)
            if (name.compare(QString::fromUtf8(it.name), Qt::CaseInsensitive) == 0)
                return QString::fromUtf8(it.picture);
    return {};
}

QString Menu::pictureFile(const QString &picture)
{
    // Three pictures are kept under other file names.
    if (picture == QLatin1String("Schule2"))
        return QStringLiteral("Schule.png");
    if (picture == QLatin1String("zensur1"))
        return QStringLiteral("zensur.png");
    if (picture == QLatin1String("zensur2"))
        return QStringLiteral("zensur1.png");
    if (picture == QString::fromUtf8("w\u00fcrfel"))
        return QString::fromUtf8("wu\u0308rfel.png"); // file name with the decomposed ü
    return picture + QStringLiteral(".png");
}

QStringList Menu::itemsWithPicture()
{
    QStringList names;
    for (const MenuDef &m : menuDefs())
        for (const ItemDef &it : m.items)
            if (*it.picture)
                names << QString::fromUtf8(it.name);
    return names;
}

void Menu::removeIcons()
{
    for (const QString &name : itemsWithPicture())
        if (QAction *a = item(name))
            a->setIcon(QIcon());
}

QKeySequence Menu::keySequence(const QString &text)
{
    // Key words joined by "+": "Cmd" is the platform's command key (Ctrl on
    // Linux and Windows); the key letter is always the upper-case key.
    const QStringList parts = text.split(QLatin1Char('+'));
    QStringList out;
    for (int i = 0; i < parts.size(); ++i) {
        const QString p = parts.at(i).trimmed();
        if (p.compare(QLatin1String("Cmd"), Qt::CaseInsensitive) == 0)
            out << QStringLiteral("Ctrl");
        else if (p.compare(QLatin1String("Shift"), Qt::CaseInsensitive) == 0)
            out << QStringLiteral("Shift");
        else if (p.compare(QLatin1String("Alt"), Qt::CaseInsensitive) == 0
                 || p.compare(QLatin1String("Option"), Qt::CaseInsensitive) == 0)
            out << QStringLiteral("Alt");
        else
            out << p.toUpper();
    }
    return QKeySequence(out.join(QLatin1Char('+')));
}
