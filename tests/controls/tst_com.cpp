// The component layer on its own: identities, values and property bags.
#include "platform/com/PropertyBag.h"
#include "platform/com/Variant.h"

#include <QTest>
#include <QWidget>

#include <limits>

using namespace com;

// Registering Variant and VarType as metatypes lets the data-driven slots below put them into
// QTest columns and read them back with QFETCH.
Q_DECLARE_METATYPE(com::Variant)
Q_DECLARE_METATYPE(com::VarType)

class tst_com : public QObject {
    Q_OBJECT
private slots:
    void guidText_data();
    void guidText();
    void guidMemoryLayout();
    void guidRejectsMalformedText_data();
    void guidRejectsMalformedText();
    void variantConversion_data();
    void variantConversion();
    void variantEquality_data();
    void variantEquality();
    void byReferenceWritesThrough();
    void fontObjectHoldsTheWholeFont();
    void bagKeysIgnoreCase();
    void bagLaterWriteReplaces();
    void readNamesDefault();
    void readOfUnconvertibleValueGivesNothing();
    void writeEqualToDefaultStoresNothing();
    void objectsAreFreedWithTheirLastReference();
};

void tst_com::guidText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical");
    // Each row pairs accepted text with the one form toString gives, which is upper-case hex in
    // braces; lower case and text without braces are still accepted.
    QTest::newRow("upper with braces") << "{6B8DF25F-93AC-4C55-8A8A-EB057AEAE293}"
                                       << "{6B8DF25F-93AC-4C55-8A8A-EB057AEAE293}";
    QTest::newRow("lower") << "{ab6dfaee-8562-46ad-b2b8-14869ffc1529}"
                           << "{AB6DFAEE-8562-46AD-B2B8-14869FFC1529}";
    QTest::newRow("no braces") << "02DD5566-74A6-42F5-A281-5C17CA9046C1"
                               << "{02DD5566-74A6-42F5-A281-5C17CA9046C1}";
}

void tst_com::guidText()
{
    QFETCH(QString, text);
    QFETCH(QString, canonical);
    const auto g = Guid::parse(text);
    QVERIFY(g);
    QCOMPARE(g->toString(), canonical);
    // Parsing the canonical text again must give an equal Guid, so toString and parse round-trip.
    QCOMPARE(Guid::parse(g->toString()), g);
}

void tst_com::guidMemoryLayout()
{
    // guid() works in a constant expression, and the checks below hold it equal to what parse
    // gives at run time.
    constexpr Guid g = guid("{5DF99A74-75A0-4783-A4CE-273A4958E269}");
    // The bytes keep the in-memory layout. The first three groups are stored low byte first:
    // 5DF99A74 becomes 749af95d, 75A0 becomes a075 and 4783 becomes 8347. The last eight bytes
    // follow the text order.
    QCOMPARE(g.bytes().toHex(), QByteArray("749af95da0758347a4ce273a4958e269"));
    QCOMPARE(Guid::fromBytes(g.bytes()), g);
    QCOMPARE(Guid::parse(QStringLiteral("{5DF99A74-75A0-4783-A4CE-273A4958E269}")), g);
}

void tst_com::guidRejectsMalformedText_data()
{
    // parse must reject every row with an empty result: a missing digit, a lone brace, a non-hex
    // digit, a ProgID and empty text.
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("short") << "{6B8DF25F-93AC-4C55-8A8A-EB057AEAE29}";
    QTest::newRow("one brace") << "{6B8DF25F-93AC-4C55-8A8A-EB057AEAE293";
    QTest::newRow("not hex") << "{6B8DF25G-93AC-4C55-8A8A-EB057AEAE293}";
    QTest::newRow("progid") << "cv_ocxcontrols.Pane";
}

void tst_com::guidRejectsMalformedText()
{
    QFETCH(QString, text);
    QVERIFY(!Guid::parse(text));
}

void tst_com::variantConversion_data()
{
    // Each row gives a value, a target type, whether changeType succeeds and the expected result.
    // A failed conversion is an empty optional, not a default value.
    QTest::addColumn<Variant>("value");
    QTest::addColumn<VarType>("to");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<Variant>("expected");

    QTest::newRow("text true to bool") << Variant("true") << VarType::Bool << true << Variant(true);
    QTest::newRow("text FALSE to bool")
        << Variant("FALSE") << VarType::Bool << true << Variant(false);
    // Text "-1" converts to true, which matches true converting to the I4 -1 a few rows below.
    QTest::newRow("text -1 to bool") << Variant("-1") << VarType::Bool << true << Variant(true);
    QTest::newRow("text yes to bool") << Variant("yes") << VarType::Bool << false << Variant();
    QTest::newRow("zero to bool") << Variant(std::int32_t(0)) << VarType::Bool << true
                                  << Variant(false);
    QTest::newRow("true to int") << Variant(true) << VarType::I4 << true
                                 << Variant(std::int32_t(-1));
    // Doubles round half to even, so 2.5 gives 2 while 3.5 gives 4.
    QTest::newRow("half to even") << Variant(2.5) << VarType::I4 << true
                                  << Variant(std::int32_t(2));
    QTest::newRow("3.5 to even") << Variant(3.5) << VarType::I4 << true << Variant(std::int32_t(4));
    // Text that starts with "&H" is read as hexadecimal. 0x80000005 lies above the positive I4
    // range, so it lands as the negative I4 with the same bits.
    QTest::newRow("hex text to int")
        << Variant("&H67DCFA") << VarType::I4 << true << Variant(std::int32_t(0x67DCFA));
    QTest::newRow("system colour text")
        << Variant("&H80000005") << VarType::I4 << true << Variant(std::int32_t(0x80000005u));
    // Values outside the target's range fail instead of wrapping: 40000 exceeds the I2 maximum of
    // 32767, and 256 exceeds the UI1 maximum of 255.
    QTest::newRow("int16 overflow")
        << Variant(std::int32_t(40000)) << VarType::I2 << false << Variant();
    QTest::newRow("byte overflow")
        << Variant(std::int32_t(256)) << VarType::UI1 << false << Variant();
    QTest::newRow("text to int fails") << Variant("Textval") << VarType::I4 << false << Variant();
    // A number that is no number, or an infinite one, fails like an overflow.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("NaN to int") << Variant(nan) << VarType::I4 << false << Variant();
    QTest::newRow("NaN to int16") << Variant(nan) << VarType::I2 << false << Variant();
    QTest::newRow("NaN to byte") << Variant(nan) << VarType::UI1 << false << Variant();
    QTest::newRow("single NaN to int16")
        << Variant(std::numeric_limits<float>::quiet_NaN()) << VarType::I2 << false << Variant();
    QTest::newRow("infinity to int") << Variant(inf) << VarType::I4 << false << Variant();
    QTest::newRow("minus infinity to int16") << Variant(-inf) << VarType::I2 << false << Variant();
    QTest::newRow("infinity to byte") << Variant(inf) << VarType::UI1 << false << Variant();
    QTest::newRow("single infinity to byte")
        << Variant(std::numeric_limits<float>::infinity()) << VarType::UI1 << false << Variant();
    QTest::newRow("bool to text") << Variant(false) << VarType::BStr << true << Variant("False");
    QTest::newRow("int to text") << Variant(std::int32_t(42)) << VarType::BStr << true
                                 << Variant("42");
    // An empty Variant converts to empty text rather than failing.
    QTest::newRow("empty to text") << Variant() << VarType::BStr << true << Variant("");
    // An object value such as a font object has no number form.
    QTest::newRow("font to int fails")
        << Variant(makeFontObject(QFont())) << VarType::I4 << false << Variant();
}

void tst_com::variantConversion()
{
    QFETCH(Variant, value);
    QFETCH(VarType, to);
    QFETCH(bool, converts);
    QFETCH(Variant, expected);
    const auto r = value.changeType(to);
    QCOMPARE(bool(r), converts);
    if (converts) {
        // A success must carry exactly the requested type. Its value is then compared with
        // Variant's own ==, which compares across types.
        QCOMPARE(r->type(), to);
        QVERIFY(*r == expected);
    }
}

void tst_com::variantEquality_data()
{
    // Variant == compares numbers by value across types, and true equals -1. Text compares
    // case-sensitively, and text equals a number only when it reads as that number: "0" equals 0,
    // "abc" does not.
    QTest::addColumn<Variant>("a");
    QTest::addColumn<Variant>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("int and double") << Variant(std::int32_t(3)) << Variant(3.0) << true;
    QTest::newRow("true and -1") << Variant(true) << Variant(std::int32_t(-1)) << true;
    QTest::newRow("text exact") << Variant("Yes") << Variant("Yes") << true;
    QTest::newRow("text case") << Variant("Yes") << Variant("yes") << false;
    QTest::newRow("number text") << Variant("0") << Variant(std::int32_t(0)) << true;
    QTest::newRow("word and number") << Variant("abc") << Variant(std::int32_t(0)) << false;
}

void tst_com::variantEquality()
{
    QFETCH(Variant, a);
    QFETCH(Variant, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    // Both orders are checked, so the comparison has to be symmetric.
    QCOMPARE(b == a, equal);
}

void tst_com::byReferenceWritesThrough()
{
    Variant target(std::int32_t(1));
    // assign on a by-reference Variant stores into the Variant it points at, and the reference
    // itself stays by-reference.
    Variant ref = Variant::byRef(&target);
    QCOMPARE(ref.toInt32(), 1);
    ref.assign(Variant(std::int32_t(7)));
    QCOMPARE(target.toInt32(), 7);
    QVERIFY(ref.isByRef());
}

void tst_com::fontObjectHoldsTheWholeFont()
{
    QWidget parent;
    parent.setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    QWidget child(&parent);
    const QFont plain(QStringLiteral("DejaVu Sans"));
    // Precondition: plain leaves some properties unresolved, so a child given it directly would
    // take those from the parent's DejaVu Serif 14.
    QVERIFY(plain.resolveMask() != QFont::AllPropertiesResolved);
    auto f = makeFontObject(plain);
    child.setFont(f->font());
    QCOMPARE(child.font().family(), QStringLiteral("DejaVu Sans"));
    // The child keeps plain's point size, not the parent's 14, so the font object hands back a
    // font with every property resolved.
    QCOMPARE(child.font().pointSizeF(), plain.pointSizeF());
    f->setFont(QFont());
    child.setFont(f->font());
    QCOMPARE(child.font().family(), QFont().family());

    // One made with a change handler tells of each change made through it, with the new font.
    QList<QFont> told;
    auto live = makeFontObject(plain, [&told](const QFont& now) { told << now; });
    // Making the object does not call the handler; only setFont through the object does.
    QVERIFY(told.isEmpty());
    live->setFont(QFont(QStringLiteral("DejaVu Serif"), 20));
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(told[0].pointSize(), 20);
    // The font passed to the handler is likewise fully resolved.
    QCOMPARE(told[0].resolveMask(), uint(QFont::AllPropertiesResolved));
}

void tst_com::bagKeysIgnoreCase()
{
    // The initialiser keys are lower case, while the reads below use other spellings.
    PropertyBag bag { { "textcaption", "Yes" }, { "enabled", true } };
    auto obj = bag.object();
    Variant v;
    QCOMPARE(obj->Read(QStringLiteral("TEXTCAPTION"), &v), S_OK);
    QCOMPARE(*v.toText(), QStringLiteral("Yes"));
    // A name missing from the bag gives E_INVALIDARG, not success with an empty value.
    QCOMPARE(obj->Read(QStringLiteral("BackColor"), &v), E_INVALIDARG);
}

void tst_com::bagLaterWriteReplaces()
{
    PropertyBag bag;
    auto obj = bag.object();
    obj->Write(QStringLiteral("Backcolor"), Variant(std::int32_t(1)));
    obj->Write(QStringLiteral("TextCaption"), Variant("a"));
    obj->Write(QStringLiteral("BACKCOLOR"), Variant(std::int32_t(2)));
    QCOMPARE(bag.size(), 2);
    // The key keeps its first spelling and place; the value is the later one.
    QCOMPARE(bag.entries()[0].first, QStringLiteral("Backcolor"));
    QCOMPARE(bag.entries()[0].second.toInt32(), 2);
}

void tst_com::readNamesDefault()
{
    PropertyBag bag { { "enabled", "False" } };
    auto obj = bag.object();
    // ReadProperty falls back to the given default when the name is missing and converts it to the
    // requested type. A stored value wins over the default, so the stored "False" yields false
    // although the default is "true".
    const auto caption
        = ReadProperty(obj.get(), QStringLiteral("TextCaption"), "Textval", VarType::BStr);
    QVERIFY(caption);
    QCOMPARE(*caption->toText(), QStringLiteral("Textval"));
    const auto missing = ReadProperty(obj.get(), QStringLiteral("Visible"), "true", VarType::Bool);
    QCOMPARE(missing->toBool(), true);
    const auto stored = ReadProperty(obj.get(), QStringLiteral("Enabled"), "true", VarType::Bool);
    QCOMPARE(stored->toBool(), false);
}

void tst_com::readOfUnconvertibleValueGivesNothing()
{
    PropertyBag bag { { "backcolor", "blue" } };
    auto obj = bag.object();
    // A stored value that cannot convert to I4 gives no result at all, not the default 0.
    QVERIFY(!ReadProperty(obj.get(), QStringLiteral("BackColor"), std::int32_t(0), VarType::I4));
}

void tst_com::writeEqualToDefaultStoresNothing()
{
    PropertyBag bag;
    auto obj = bag.object();
    // A value equal to its default leaves the bag untouched. 5 against the default 1 is stored,
    // and bag.value finds it under a different case.
    WriteProperty(
        obj.get(), QStringLiteral("Interval"), Variant(std::int32_t(1)), Variant(std::int32_t(1)));
    QVERIFY(!bag.contains(QStringLiteral("Interval")));
    WriteProperty(
        obj.get(), QStringLiteral("Interval"), Variant(std::int32_t(5)), Variant(std::int32_t(1)));
    QCOMPARE(bag.value(QStringLiteral("interval"))->toInt32(), 5);
    // With no default given, even empty text is stored.
    WriteProperty(obj.get(), QStringLiteral("Caption"), Variant(""));
    QVERIFY(bag.contains(QStringLiteral("Caption")));
}

void tst_com::objectsAreFreedWithTheirLastReference()
{
    QPixmap p(4, 4);
    ComPtr<IPictureObject> pic = makePictureObject(p);
    ComPtr<IPictureObject> other = pic;
    // Two ComPtrs hold the picture, so AddRef returns 3 and the matching Release returns 2.
    QCOMPARE(pic->AddRef(), 3u);
    QCOMPARE(pic->Release(), 2u);
    // Asking the picture for IUnknown succeeds, while asking it for IFontObject gives null.
    ComPtr<IUnknown> unk = pic.query<IUnknown>();
    QVERIFY(unk);
    QVERIFY(!pic.query<IFontObject>());
    unk.reset();
    other.reset();
    // Once unk and other let go, only pic holds the object, so AddRef returns 2. The Release that
    // follows balances it before pic goes out of scope.
    QCOMPARE(pic->AddRef(), 2u);
    pic->Release();
}

QTEST_MAIN(tst_com)
#include "tst_com.moc"
