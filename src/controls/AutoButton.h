#pragma once
// The program's picture button. The layout hands it a picture (`Backdrop`);
// when it opens it keeps that as the rest picture and derives a darkened
// picture for the pressed state and a half-transparent one for the disabled
// state. Press, drag and release only swap between the three; a release
// strictly inside raises Action. Optional toggle mode and caption label.
//
// The press logic is the plain class AutoButtonLogic, which works without a
// screen; the widget feeds it mouse events and shows the picture it chooses.

#include <QImage>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class AutoButtonLogic {
public:
    enum class Look { Rest, Pressed, Disabled };
    enum class Event { Open, MouseDown, Action, MouseUp };

    bool Toggle = false;
    bool toggleOn = false;
    bool dragOutside = false;
    bool Enabled = true;
    bool hasLabel = false;
    Look backdrop = Look::Rest;
    bool labelBold = false;
    // Label changes that must be repainted at once (not bold + repaint).
    int labelRepaints = 0;

    QList<Event> Open();
    // Returns whether the drag and release of this press are delivered.
    bool Press(QList<Event> *events);
    void Drag(int x, int y, int width, int height);
    QList<Event> Release(int x, int y, int width, int height);
    void paintIcon();

private:
    void setBold(bool bold, bool repaintNow);
};

class AutoButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap Backdrop READ Backdrop WRITE setBackdrop)
    Q_PROPERTY(bool Toggle READ isToggle WRITE setToggle)
    Q_PROPERTY(bool toggleOn READ isToggleOn WRITE setToggleOn)
    Q_PROPERTY(qint64 ButtonType MEMBER ButtonType)
public:
    explicit AutoButton(QWidget *parent = nullptr);

    QImage enabledIcon;
    QImage pressedIcon;
    QImage disabledIcon;
    qint64 ButtonType = 0;
    QPointer<QLabel> myText;

    QPixmap Backdrop() const { return m_layoutPicture; }
    void setBackdrop(const QPixmap &picture);
    bool isToggle() const { return m_logic.Toggle; }
    void setToggle(bool on) { m_logic.Toggle = on; }
    bool isToggleOn() const { return m_logic.toggleOn; }
    void setToggleOn(bool on) { m_logic.toggleOn = on; }

    // Makes the pictures (once); runs by itself when the button is first shown.
    void open();
    const AutoButtonLogic &logic() const { return m_logic; }
    // The picture shown now.
    QImage currentPicture() const;

    // Derived pictures of the button's size (white stays white and is drawn
    // transparent).
    static QImage makePressedIcon(const QImage &source, QSize size);
    static QImage makeDisabledIcon(const QImage &source, QSize size);
    // The source picture with pure white made transparent.
    static QImage whiteTransparent(const QImage &source);

Q_SIGNALS:
    void opened();
    void Action();
    void MouseDown();
    void MouseUp();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void emitAll(const QList<AutoButtonLogic::Event> &events);
    void syncLabel();
    QPixmap m_layoutPicture;
    AutoButtonLogic m_logic;
    bool m_opened = false;
    bool m_tracking = false;
};
