#pragma once
// Windows and pages with the form runtime's lifecycle on Qt Widgets.
//
// A window is loaded when first used (load<F>() runs its Form_Load) and unloaded when left
// (unload<F>() runs Form_Unload, then deleteLater). Pages live inside the main window's page
// host, one active page at a time; a page's Form_Activate runs as a queued call after the
// handler that showed it has returned, and only when it has become the active page: not again
// when a modal dialog over it closes, nor when it is hidden and shown within one handler.
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace forms {

class Form;

// The frame that hosts pages (the main window).
class PageHost {
public:
    virtual ~PageHost() = default;
    virtual void showPage(Form* page) = 0;
    virtual void hidePage(Form* page) = 0;
    virtual void pageUnloaded(Form* page) = 0;
    virtual Form* activePage() const = 0;
};

void setPageHost(PageHost* host);
PageHost* pageHost();

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // The window's own name ("mdi_MAIN", "frm_MENUHOME"), also used for its settings key.
    virtual QString Name() const = 0;
    // True for pages shown inside the main window; false for top-level windows and dialogs.
    virtual bool isPage() const { return true; }

    QString Tag;

    // The window's picture, drawn at its top left over a white ground.
    void setPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture; }

    // Placement in twips (outer frame), as the runtime reports it.
    virtual int Left() const;
    virtual int Top() const;
    virtual int Width() const;
    virtual int Height() const;
    virtual void setLeft(int twips);
    virtual void setTop(int twips);
    virtual void setWidth(int twips);
    virtual void setHeight(int twips);
    enum State { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
    virtual int WindowState() const;
    virtual void setWindowState(int state);

    // Shows a page in the page host (maximized), or a top-level window.
    void Show();
    void Hide();

    // The runtime's Enabled of a page, without greying it or moving the keyboard focus: while
    // blocked, the page and its children take no mouse or key input.
    void setInputBlocked(bool blocked);
    bool inputBlocked() const { return blocked; }

    // Lifecycle, driven by load<F>(), unload<F>() and the page host.
    void runLoad();
    void runActivate() { Form_Activate(); }
    void runUnload();
    bool isUnloading() const { return unloading; }
    // Unload Me: unloads this window unless it is unloading already.
    void Unload()
    {
        if (!unloading)
            runUnload();
    }

protected:
    virtual void Form_Load() { }
    virtual void Form_Activate() { }
    virtual void Form_Unload() { }
    virtual void Form_MouseMove() { }
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap picture;
    bool blocked = false;
    bool unloading = false;
};

template <class F> QPointer<F>& formSlot()
{
    static QPointer<F> slot;
    return slot;
}

// The loaded instance of a window, or null.
template <class F> F* loaded()
{
    F* f = formSlot<F>().data();
    return f && !f->isUnloading() ? f : nullptr;
}

// The loaded instance, loading it first when needed (referring to a window loads it); prepare
// runs on a fresh instance before its load handler: what the window is given to work with when
// it loads.
template <class F, class Prepare> F* load(Prepare&& prepare)
{
    if (F* f = loaded<F>())
        return f;
    F* f = new F();
    formSlot<F>() = f;
    prepare(f);
    f->runLoad();
    return formSlot<F>().data();
}

// The same with nothing to prepare.
template <class F> F* load()
{
    return load<F>([](F*) {});
}

// Unloads the window when it is loaded; does nothing otherwise.
template <class F> void unload()
{
    if (F* f = loaded<F>()) {
        formSlot<F>().clear();
        f->runUnload();
    }
}

} // namespace forms
