#include "students/Preview1.h"

#include "schoolyear/MenueListboxPopup.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
QPointer<Preview1> g_instance;
}

Preview1 *Preview1::instance()
{
    if (!g_instance)
        g_instance = new Preview1;
    return g_instance;
}

Preview1::Preview1() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(QStringLiteral("Textfeld"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QVBoxLayout(this);
    TextArea1 = new QTextEdit(this);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));   // found by name by the context menu
    TextArea1->setAcceptRichText(false);
    layout->addWidget(TextArea1);
    resize(500, 400);
}

void Preview1::setText(const QString &text)
{
    TextArea1->setPlainText(text);
}

QString Preview1::text() const
{
    return TextArea1->toPlainText();
}

void Preview1::showEvent(QShowEvent *event)
{
    QFont f = TextArea1->font();
    f.setPointSize(14);
    TextArea1->setFont(f);
    MenueListboxPopup::windowisopen = true;
    QWidget::showEvent(event);
}

void Preview1::closeEvent(QCloseEvent *event)
{
    MenueListboxPopup::windowisopen = false;
    QWidget::closeEvent(event);
}

namespace Druck {

void Textfenster(const QString &title, const QString &text)
{
    Preview1 *w = Preview1::instance();
    w->setText(text);
    w->setWindowTitle(title);
    if (!MenueListboxPopup::windowisopen) {
        w->setVisible(true);
        w->show();
        w->raise();
        w->activateWindow();
    }
    MenueListboxPopup::windowisopen = true;
}

} // namespace Druck
