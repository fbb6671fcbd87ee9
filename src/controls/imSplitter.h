#pragma once
// A thin bar between controls that share a window's area. Dragging it moves
// it and resizes the controls registered on its sides; released near an
// edge, double-clicked (if so set) or on request it docks to a side. Two
// minimum areas keep it away from the window's edges.
//
// The bar lives in the window's absolute layout and moves the registered
// controls itself, which a QSplitter (a layout that owns its children)
// cannot do; the docking rules are the plain class SplitterLogic, which
// works without a screen.

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>

class SplitterLogic {
public:
    enum imSplitterIs { DockedBefore = 0, DockedAfter = 1, NotDocked = 2 };

    // What the bar needs of its surroundings.
    struct Host {
        virtual ~Host() = default;
        virtual QPoint mouseScreenPos() const = 0;
        virtual QSize windowSize() const = 0;
        virtual QRect barGeometry() const = 0;
        virtual void setBarGeometry(const QRect &r) = 0;
        virtual QRect itemGeometry(int item) const = 0;
        virtual void setItemGeometry(int item, const QRect &r) = 0;
    };
    // The bar's events; an unset one is not raised.
    struct Events {
        std::function<void()> Open;
        std::function<void(int, int)> MouseDown, MouseDrag, MouseUp, DoubleClick;
        std::function<void(int, int)> SplitterMoved;   // Left, Top
        std::function<void(bool)> Docked, Undocked;
    };

    explicit SplitterLogic(Host *host) : m_host(host) {}

    bool DockBefore = true;
    int DockBeforeSize = 40;
    bool DockAfter = true;
    int DockAfterSize = 40;
    int DoubleClickAction = 0;
    int MinBeforeArea = 0;
    int MinAfterArea = 0;
    bool HasBackColor = true;
    Events events;

    // Stored and returned only; the bar's painting does not use it.
    QRgb BackColor() const { return mBackColor; }
    void setBackColor(QRgb c) { mBackColor = c; }

    // Registered items (ids the host resolves); an item may stand twice.
    void AddControl(int item, bool before) { (before ? CtrlArrayBefore : CtrlArrayAfter).append(item); }
    void AddControlNoResize(int item, bool before)
    {
        (before ? CtrlArrayBeforeNoResize : CtrlArrayAfterNoResize).append(item);
    }

    void open();
    void mouseDown(int x, int y);
    void mouseDrag(int x, int y);
    void mouseUp(int x, int y);
    void doubleClick(int x, int y);
    void MoveSplitter(int dx, int dy);
    void Dock(bool before);

    bool IsDocked() const { return mIsDocked; }
    imSplitterIs IsDockedPosition() const { return mIsDockedPosition; }
    bool IsHorizontalSplitter() const { return mIsHorizontal; }
    qint64 lastX() const { return m_lastX; }
    qint64 lastY() const { return m_lastY; }

private:
    void adjust(const QList<int> &items, int d, bool moveEdge, bool resize, bool shrink);
    int position() const;
    int windowExtent() const;

    Host *m_host;
    qint64 m_lastX = 0;
    qint64 m_lastY = 0;
    QList<int> CtrlArrayBefore, CtrlArrayAfter, CtrlArrayBeforeNoResize, CtrlArrayAfterNoResize;
    bool mIsDocked = false;
    bool mIsHorizontal = false;
    imSplitterIs mIsDockedPosition = DockedBefore;   // 0 until the bar opens
    QRgb mBackColor = 0xFFFFD4;
};

class imSplitter : public QWidget, private SplitterLogic::Host {
    Q_OBJECT
    Q_PROPERTY(int DockBeforeSize READ dockBeforeSize WRITE setDockBeforeSize)
    Q_PROPERTY(int DockAfterSize READ dockAfterSize WRITE setDockAfterSize)
    Q_PROPERTY(int DoubleClickAction READ doubleClickAction WRITE setDoubleClickAction)
    Q_PROPERTY(int MinBeforeArea READ minBeforeArea WRITE setMinBeforeArea)
    Q_PROPERTY(int MinAfterArea READ minAfterArea WRITE setMinAfterArea)
public:
    explicit imSplitter(QWidget *parent = nullptr);

    SplitterLogic &logic() { return m_logic; }
    void AddControl(QWidget *control, bool before);
    void AddControlNoResize(QWidget *control, bool before);
    void MoveSplitter(int dx, int dy) { m_logic.MoveSplitter(dx, dy); }
    void Dock(bool before) { m_logic.Dock(before); }
    bool IsDocked() const { return m_logic.IsDocked(); }
    SplitterLogic::imSplitterIs IsDockedPosition() const { return m_logic.IsDockedPosition(); }
    // Runs when the bar is first shown; a window may call it earlier.
    void open();

    int dockBeforeSize() const { return m_logic.DockBeforeSize; }
    void setDockBeforeSize(int v) { m_logic.DockBeforeSize = v; }
    int dockAfterSize() const { return m_logic.DockAfterSize; }
    void setDockAfterSize(int v) { m_logic.DockAfterSize = v; }
    int doubleClickAction() const { return m_logic.DoubleClickAction; }
    void setDoubleClickAction(int v) { m_logic.DoubleClickAction = v; }
    int minBeforeArea() const { return m_logic.MinBeforeArea; }
    void setMinBeforeArea(int v) { m_logic.MinBeforeArea = v; }
    int minAfterArea() const { return m_logic.MinAfterArea; }
    void setMinAfterArea(int v) { m_logic.MinAfterArea = v; }

Q_SIGNALS:
    void Open();
    void MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    void DoubleClick(int x, int y);
    void SplitterMoved(int left, int top);
    void Docked(bool before);
    void Undocked(bool before);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QPoint mouseScreenPos() const override;
    QSize windowSize() const override;
    QRect barGeometry() const override { return geometry(); }
    void setBarGeometry(const QRect &r) override { setGeometry(r); }
    QRect itemGeometry(int item) const override;
    void setItemGeometry(int item, const QRect &r) override;

    SplitterLogic m_logic;
    QList<QPointer<QWidget>> m_items;
    bool m_opened = false;
};
