#include "core/UserInteraction.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Answers every question with its default; used when nothing is installed.
class SilentUserInteraction : public UserInteraction {
public:
    void showMessage(const QString &, const QString &, Icon) override {}
    int ask(const QString &, const QStringList &, int defaultIndex, int, const QString &, Icon) override
    {
        return defaultIndex;
    }
    QString askText(const QString &, const QString &, const QString &preset, bool *ok, bool) override
    {
        if (ok)
            *ok = false;
        return preset;
    }
    QString openFile(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    bool printDialog(QPrinter *) override { return false; }
    bool pageSetupDialog(QPrinter *) override { return false; }
    bool openWithSystem(const QString &) override { return false; }
};

SilentUserInteraction g_silent;
UserInteraction *g_current = nullptr;

QWidget *activeParent()
{
    return QApplication::activeWindow();
}

} // namespace

bool UserInteraction::yesNo(const QString &text, const QString &title)
{
    return ask(text, {QStringLiteral("Ja"), QStringLiteral("Nein")}, 0, 1, title) == 0;
}

UserInteraction &ui()
{
    return g_current ? *g_current : static_cast<UserInteraction &>(g_silent);
}

void setUserInteraction(UserInteraction *impl)
{
    g_current = impl;
}

// A message box never grows beyond the screen: long texts scroll.
void QtUserInteraction::showMessage(const QString &text, const QString &title, Icon icon)
{
    ask(text, {QStringLiteral("OK")}, 0, 0, title, icon);
}

int QtUserInteraction::ask(const QString &text, const QStringList &buttons, int defaultIndex,
                           int cancelIndex, const QString &title, Icon icon)
{
    QDialog dlg(activeParent());
    dlg.setWindowTitle(title.isEmpty() ? QStringLiteral("Wabo") : title);
    dlg.setModal(true);
    auto *layout = new QVBoxLayout(&dlg);
    auto *row = new QHBoxLayout;
    auto *pic = new QLabel;
    QStyle::StandardPixmap sp = QStyle::SP_MessageBoxInformation;
    switch (icon) {
    case Icon::Warning: sp = QStyle::SP_MessageBoxWarning; break;
    case Icon::Critical: sp = QStyle::SP_MessageBoxCritical; break;
    case Icon::Question: sp = QStyle::SP_MessageBoxQuestion; break;
    default: break;
    }
    pic->setPixmap(dlg.style()->standardIcon(sp).pixmap(32, 32));
    pic->setAlignment(Qt::AlignTop);
    row->addWidget(pic);
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setTextFormat(Qt::PlainText);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    // As wide as the longest line needs, within a third of the screen; as
    // high as the wrapped text, within two thirds of it (then it scrolls).
    const QFontMetrics fm(label->font());
    int natural = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        natural = qMax(natural, fm.horizontalAdvance(line));
    const int width = qBound(280, natural + 8, qMax(280, screen.width() / 3));
    label->setFixedWidth(width);
    const int height = label->heightForWidth(width);
    label->setFixedHeight(height);
    scroll->setWidget(label);
    scroll->setWidgetResizable(false);
    const int scrollBar = dlg.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int maxHeight = screen.height() * 2 / 3;
    scroll->setFixedWidth(width + (height > maxHeight ? scrollBar + 2 : 2));
    scroll->setFixedHeight(qMin(height + 2, maxHeight));
    row->addWidget(scroll, 1);
    layout->addLayout(row);
    auto *box = new QDialogButtonBox;
    int result = cancelIndex;
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton *b = box->addButton(buttons.at(i), QDialogButtonBox::ActionRole);
        if (i == defaultIndex)
            b->setDefault(true);
        QObject::connect(b, &QPushButton::clicked, &dlg, [&dlg, &result, i] {
            result = i;
            dlg.accept();
        });
    }
    layout->addWidget(box);
    dlg.exec();
    return result;
}

QString QtUserInteraction::askText(const QString &title, const QString &label, const QString &preset,
                                   bool *ok, bool password)
{
    return QInputDialog::getText(activeParent(), title, label,
                                 password ? QLineEdit::Password : QLineEdit::Normal, preset, ok);
}

QString QtUserInteraction::openFile(const QString &title, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(activeParent(), title, folder, filter);
}

QString QtUserInteraction::saveFile(const QString &title, const QString &suggestedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(activeParent(), title, suggestedPath, filter);
}

QString QtUserInteraction::chooseFolder(const QString &title, const QString &folder)
{
    return QFileDialog::getExistingDirectory(activeParent(), title, folder);
}

bool QtUserInteraction::printDialog(QPrinter *printer)
{
    QPrintDialog dlg(printer, activeParent());
    return dlg.exec() == QDialog::Accepted;
}

bool QtUserInteraction::pageSetupDialog(QPrinter *printer)
{
    QPageSetupDialog dlg(printer, activeParent());
    return dlg.exec() == QDialog::Accepted;
}

bool QtUserInteraction::openWithSystem(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
