// The games' picture buttons: the real control library created by ProgID through the component
// layer, driven by dispatch id.
#include "games/PaneDriver.h"
#include "support/TestProfile.h"

#include <QtTest>

// The profile is a member, so it is set up before any slot creates a control and lasts as long as
// the test object.
class tst_panedriver : public QObject {
    Q_OBJECT
    TestProfile profile; // creating a control reads the class records of the settings hive

private slots:
    void captionEnabledAndVisibleByDispatchId();
    void controlArrayClickCarriesTheIndex();
    void missingButtonIsHarmless();
};

void tst_panedriver::captionEnabledAndVisibleByDispatchId()
{
    QWidget page;
    page.resize(400, 300);
    com::HostedControl* pane = games::CreatePane(
        &page, QStringLiteral("pneAGAIN"), QRect(150, 150, 1350, 750), 0x8000000F, "Textval");
    QVERIFY(pane);
    page.show();
    // The caption passed at creation is read back through its dispatch id.
    QCOMPARE(games::PaneCaption(pane), QString("Textval"));
    games::SetPaneCaption(pane, QStringLiteral("Play again"));
    QCOMPARE(games::PaneCaption(pane), QString("Play again"));
    games::SetPaneVisible(pane, false);
    QVERIFY(!pane->isVisible());
    // Hiding is checked both on the widget and through the extender's visible property, which must
    // agree.
    QCOMPARE(pane->get(com::DISPID_EXTENDER_VISIBLE)->toBool(), std::optional<bool>(false));
    games::SetPaneVisible(pane, true);
    QVERIFY(pane->isVisible());

    // A disabled button raises no Click; enabled again, it does.
    int clicks = 0;
    pane->onEvent(QStringLiteral("Click"), this, [&](int, com::Arguments&) { ++clicks; });
    // The click goes to the child at the button's centre, since the hosted control's own face
    // takes the mouse.
    QWidget* face = pane->childAt(pane->rect().center());
    QVERIFY(face);
    games::SetPaneEnabled(pane, false);
    QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
    QCOMPARE(clicks, 0);
    games::SetPaneEnabled(pane, true);
    QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
    QCOMPARE(clicks, 1);
}

void tst_panedriver::controlArrayClickCarriesTheIndex()
{
    QWidget page;
    page.resize(600, 200);
    // Each key is loaded into the array at its index; key i gets the caption of the i-th capital
    // and lower-case letter, so index 2 reads "Cc".
    com::ControlArray keys(games::kPaneProgID, QStringLiteral("pneCHARS"), &page);
    for (int i = 0; i < 3; ++i)
        QVERIFY(games::LoadPane(keys, i, QRect(120 + i * 900, 300, 600, 450), 0x8000000F,
            QString(QChar('A' + i)) + QChar('a' + i)));
    page.show();
    QCOMPARE(games::PaneCaption(keys[2]), QString("Cc"));
    QList<int> clicked;
    keys.onEvent(
        QStringLiteral("Click"), this, [&](int index, com::Arguments&) { clicked << index; });
    QWidget* face = keys[1]->childAt(keys[1]->rect().center());
    QVERIFY(face);
    QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
    // One handler serves the whole array and receives the index of the key clicked, here 1.
    QCOMPARE(clicked, QList<int>({ 1 }));
}

void tst_panedriver::missingButtonIsHarmless()
{
    // With no button the setters do nothing and the caption reads as empty.
    games::SetPaneCaption(nullptr, QStringLiteral("Yes"));
    games::SetPaneEnabled(nullptr, true);
    games::SetPaneVisible(nullptr, false);
    QCOMPARE(games::PaneCaption(nullptr), QString());
}

QTEST_MAIN(tst_panedriver)
#include "tst_panedriver.moc"
