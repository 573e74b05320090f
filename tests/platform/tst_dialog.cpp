// The dialog frame and its modal run: Enter and Esc, the thin border, the run over its owner, a
// close asked by the window manager, re-entry and a run whose owner goes away.
#include "platform/forms/Dialog.h"
#include "platform/forms/Units.h"
#include "support/ModalRun.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A dialog with three buttons: Save (default), Cancel (cancel) and Check (neither).
template <bool thin> class TestDialog : public forms::Dialog {
public:
    // The first two values become the dialog's size through forms::px, as
    // thinBorderLiesAboveEverything checks; the last is the template flag that decides whether the
    // thin border is drawn.
    TestDialog()
        : forms::Dialog({ 6000, 4500, QRect(-90, -90, 6435, 825), 3, QStringLiteral("Test"),
            QRect(180, 120, 1005, 465), thin })
    {
        btnSAVE = addButton(QStringLiteral("&Save"), 600, 3600, 1500, 375);
        btnCANCEL = addButton(QStringLiteral(" Cancel "), 2400, 3600, 1500, 375);
        btnCHECK = addButton(QStringLiteral("Check"), 4200, 3600, 1500, 375, 8.25);
        // Save is the button Enter clicks and Cancel the one Esc clicks; Check is neither, so
        // Enter reaches it only when it has the focus.
        setDefaultButton(btnSAVE);
        setCancelButton(btnCANCEL);
        for (QPushButton* b : { btnSAVE, btnCANCEL, btnCHECK })
            connect(b, &QPushButton::clicked, this, [this, b] { clicked << b->text(); });
        // edge covers the whole client area in green, so in the grab any pixel the border leaves
        // uncovered shows green.
        edge = new QWidget(this);
        edge->setGeometry(rect());
        edge->setAutoFillBackground(true);
        edge->setPalette(QPalette(Qt::green));
        // A child created later stacks on top, so band() is raised again to lie above edge.
        band()->raise();
    }
    QString Name() const override { return QStringLiteral("msg_TEST"); }

    QPushButton* btnSAVE;
    QPushButton* btnCANCEL;
    QPushButton* btnCHECK;
    QWidget* edge; // fills the client area, over the buttons
    QStringList clicked;
    // runsOverItsOwner expects exactly one entry, true: the dialog is activated once and is
    // already visible then.
    QList<bool> activations; // whether it showed at each activation

protected:
    void Form_Activate() override { activations << isVisible(); }
};

using PlainDialog = TestDialog<false>;
using BorderedDialog = TestDialog<true>;

// Runs body inside the modal run of F over owner.
template <class F> bool whileOpen(QWidget* owner, const std::function<void(F*)>& body)
{
    // Hands a launcher that shows F modally over owner to the other whileOpen, which runs body
    // while the dialog is open; it returns false when nothing opened, as noOwnerNoRun expects.
    return whileOpen<F>([owner] { forms::showModal<F>(owner); }, body);
}

} // namespace

// Every test starts with a fresh visible owner, and cleanup() requires that no PlainDialog remains
// loaded, so each run must end with its dialog unloaded.
class tst_dialog : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        owner = std::make_unique<QWidget>();
        owner->setGeometry(100, 80, 800, 600);
        owner->show();
        // Waiting for exposure gives the owner a real frame geometry for the centring checks.
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
    }
    void cleanup()
    {
        QVERIFY(!forms::loaded<PlainDialog>());
        owner.reset();
        // Flushes deleteLater calls so that no dialog from this test is left for the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void runsOverItsOwner()
    {
        QPointer<PlainDialog> seen;
        QWidget* parent = nullptr;
        Qt::WindowFlags flags;
        Qt::WindowModality modality = Qt::NonModal;
        QPoint centre;
        QList<bool> activations;
        // Values are copied out during the run because the dialog is deleted once it closes.
        QVERIFY(whileOpen<PlainDialog>(owner.get(), [&](PlainDialog* d) {
            seen = d;
            parent = d->parentWidget();
            flags = d->windowFlags();
            modality = d->windowModality();
            centre = d->geometry().center();
            activations = d->activations;
        }));
        QCOMPARE(parent, owner.get());
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        // WindowType_Mask keeps only the window type and drops hints such as frameless.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QCOMPARE(modality, Qt::ApplicationModal);
        // Centred on the owner's frame within 2 pixels, to allow for halves rounded on either
        // side.
        QVERIFY((centre - owner->frameGeometry().center()).manhattanLength() <= 2);
        QCOMPARE(activations, QList<bool> { true }); // once, when shown
        // The closed dialog is deleted later; flushing deferred deletes lets the QPointer become
        // null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!seen);
    }

    // Rows: Enter clicks the default button unless another button has the focus, Esc clicks Cancel
    // even when Check has it, and Ctrl+Enter or any other key clicks nothing.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focus"); // the button with the focus, if any
        QTest::addColumn<QStringList>("clicked");
        const QStringList save { "&Save" }, cancel { " Cancel " }, check { "Check" };
        QTest::newRow("Enter clicks the default button") << int(Qt::Key_Return) << 0 << "" << save;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "" << save;
        QTest::newRow("Enter clicks the focused button")
            << int(Qt::Key_Return) << 0 << "Check" << check;
        QTest::newRow("Esc clicks the cancel button")
            << int(Qt::Key_Escape) << 0 << "Check" << cancel;
        QTest::newRow("Ctrl+Enter does nothing")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << "" << QStringList();
        QTest::newRow("other keys do nothing") << int(Qt::Key_A) << 0 << "" << QStringList();
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focus);
        QFETCH(QStringList, clicked);
        QStringList seen;
        QVERIFY(whileOpen<PlainDialog>(owner.get(), [&](PlainDialog* d) {
            // Buttons click, they do not close here: what a click does is the dialog's own.
            if (focus == u"Check")
                d->btnCHECK->setFocus();
            else
                d->setFocus();
            // The key is sent to the dialog widget itself and not to the focused button.
            QTest::keyClick(d, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // Copied before the run ends, because the dialog goes away afterwards.
            seen = d->clicked;
        }));
        QCOMPARE(seen, clicked);
    }

    void windowManagerCloseUnloads()
    {
        QPointer<PlainDialog> seen;
        bool returned = false;
        // A zero timer fires inside the event loop that showModal runs, so the close arrives while
        // the dialog is open.
        QTimer::singleShot(0, this, [&] {
            seen = forms::loaded<PlainDialog>();
            QVERIFY(seen);
            // close() is the same request a window manager makes; the dialog must be unloaded at
            // once, before showModal returns.
            seen->close();
            QVERIFY(!forms::loaded<PlainDialog>());
        });
        forms::showModal<PlainDialog>(owner.get());
        // Reached only once showModal has returned after the close.
        returned = true;
        QVERIFY(returned);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!seen);
    }

    void runsOnTheScreenWithoutOwner()
    {
        QWidget* parent = owner.get();
        Qt::WindowModality modality = Qt::NonModal;
        QPoint centre;
        QList<bool> activations;
        bool activeModal = false;
        // This launcher shows the dialog with no owner, so it is placed by the screen instead.
        QVERIFY(whileOpen<PlainDialog>([] { forms::showModalOnScreen<PlainDialog>(); },
            [&](PlainDialog* d) {
                parent = d->parentWidget();
                modality = d->windowModality();
                centre = d->frameGeometry().center();
                activations = d->activations;
                // Even without a parent, the dialog must be the application's active modal widget.
                activeModal = QApplication::activeModalWidget() == d;
                // Asked again while open, it does not open a second time.
                QCOMPARE(forms::loadModalOnScreen<PlainDialog>(), nullptr);
            }));
        QCOMPARE(parent, nullptr);
        QCOMPARE(modality, Qt::ApplicationModal);
        QVERIFY(activeModal);
        const QPoint screen = QGuiApplication::primaryScreen()->geometry().center();
        // Centred on the primary screen within 2 pixels, as with the owner.
        QVERIFY((centre - screen).manhattanLength() <= 2);
        QCOMPARE(activations, QList<bool> { true });
    }

    void noOwnerNoRun()
    {
        // Without an owner nothing is created: loadModal returns null and nothing stays loaded.
        QCOMPARE(forms::loadModal<PlainDialog>(nullptr), nullptr);
        QVERIFY(!forms::loaded<PlainDialog>());
        QVERIFY(!whileOpen<PlainDialog>(nullptr, [](PlainDialog*) {}));
    }

    void notOpenedTwice()
    {
        PlainDialog* inner = nullptr;
        QVERIFY(whileOpen<PlainDialog>(owner.get(), [&](PlainDialog*) {
            // A timer ticking in the dialog's loop asks for it again: the call returns at once.
            inner = forms::loadModal<PlainDialog>(owner.get());
            forms::showModal<PlainDialog>(owner.get());
        }));
        QCOMPARE(inner, nullptr);
    }

    void ownerGoneEndsTheRun()
    {
        QPointer<PlainDialog> seen;
        QVERIFY(whileOpen<PlainDialog>(owner.get(), [&](PlainDialog* d) {
            seen = d;
            // Deleting the owner during the run must end the run and take the dialog with it.
            owner.reset();
        }));
        QVERIFY(!seen);
        // cleanup() resets owner, so it needs one to reset.
        owner = std::make_unique<QWidget>(); // for cleanup()
    }

    void thinBorderLiesAboveEverything_data()
    {
        QTest::addColumn<bool>("thin");
        QTest::newRow("thin border") << true;
        QTest::newRow("no border") << false;
    }
    void thinBorderLiesAboveEverything()
    {
        QFETCH(bool, thin);
        QImage shot;
        QSize size;
        // A grab renders the dialog with its children into an image, so each pixel shows whichever
        // child lies on top.
        const auto look = [&](forms::Dialog* d) {
            shot = d->grab().toImage();
            size = d->size();
        };
        if (thin)
            QVERIFY(whileOpen<BorderedDialog>(owner.get(), look));
        else
            QVERIFY(whileOpen<PlainDialog>(owner.get(), look));
        QCOMPARE(size, QSize(forms::px(6000), forms::px(4500)));
        // The border must have the colour that toQColor gives for this code; the points are two
        // corners and the middle of the top edge.
        const QColor frame = forms::toQColor(0x80000006);
        const QPoint bottomLeft(0, size.height() - 1), topRight(size.width() - 1, 0);
        // With the thin border each of those edge pixels has that colour; without it, none does.
        for (const QPoint p : { bottomLeft, topRight, QPoint(size.width() / 2, 0) })
            QCOMPARE(shot.pixelColor(p) == frame, thin);
        // One pixel in from the bottom-left corner green shows through, so the border is only one
        // pixel thick there.
        QCOMPARE(shot.pixelColor(1, size.height() - 2), QColor(Qt::green));
    }

private:
    std::unique_ptr<QWidget> owner;
};

QTEST_MAIN(tst_dialog)
#include "tst_dialog.moc"
