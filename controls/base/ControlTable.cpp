/*
 * Holds the table of served control classes and answers lookups by CLSID against it. findRow walks
 * the rows in table order and returns the first row whose class CLSID matches, and findClass,
 * canCreate and createControl all go through it, so a CLSID listed twice always resolves to its
 * earlier row. A row whose create is null is still found by findClass but refused by canCreate and
 * createControl.
 */
#include "controls/base/ControlTable.h"

#include "controls/base/Pane.h"
#include "controls/colors/Colors.h"
#include "controls/pages/Pages.h"
#include "controls/spin/Spin.h"

namespace cvocx {

using com::guid;

namespace {
    // Instantiated once per control type, giving each row a plain function pointer that fits
    // ControlFactory and builds a new control from the row's class record.
    template <class Control> UserControl* make(const ControlClass& cls) { return new Control(cls); }

    // A linear scan over the four rows; an unknown CLSID gives nullptr, which every caller below
    // checks.
    const ControlRow* findRow(const com::Guid& clsid)
    {
        for (const ControlRow& row : controlTable())
            if (row.cls.clsid == clsid)
                return &row;
        return nullptr;
    }
}

const std::vector<ControlRow>& controlTable()
{
    // Built on the first call and never changed afterwards, so the row and class pointers handed
    // out by findRow and findClass stay valid for the rest of the program.
    static const std::vector<ControlRow> rows = {
        {
            .cls = { .name = "Pane",
                .clsid = guid("{6B8DF25F-93AC-4C55-8A8A-EB057AEAE293}"),
                .iid = guid("{5DF99A74-75A0-4783-A4CE-273A4958E269}"),
                .eventIid = guid("{AB6DFAEE-8562-46AD-B2B8-14869FFC1529}"),
                .progId = "cv_ocxcontrols.Pane",
                .toolboxBitmap = 30000,
                .miscStatus = 0x24191 },
            .create = make<Pane>,
        },
        {
            .cls = { .name = "Colors",
                .clsid = guid("{EEE17B89-4055-4EDF-9C93-0AA96ED4DFF2}"),
                .iid = guid("{A19F61AC-985B-4887-9F82-929BDF53A87B}"),
                .eventIid = guid("{CA50F538-4F0A-4835-A768-760147027E47}"),
                .progId = "cv_ocxcontrols.Colors",
                .toolboxBitmap = 30001,
                .miscStatus = 0x31191 },
            .create = make<Colors>,
        },
        {
            .cls = { .name = "Pages",
                .clsid = guid("{02DD5566-74A6-42F5-A281-5C17CA9046C1}"),
                .iid = guid("{55CAAC77-DAAA-4895-9D0F-3C6EA28A53A5}"),
                .eventIid = guid("{07C7B03E-BA18-4FE0-8DCB-1D0E5C794899}"),
                .progId = "cv_ocxcontrols.Pages",
                .toolboxBitmap = 30002,
                .miscStatus = 0x38191 },
            .create = make<Pages>,
        },
        {
            .cls = { .name = "Spin",
                .clsid = guid("{75D3E93A-B635-49FF-9539-7117E1A61569}"),
                .iid = guid("{42773121-1B8D-4900-B0C3-9E93C163FF7E}"),
                .eventIid = guid("{AED87038-98E1-429B-B9D4-D5F8B7B3CF6E}"),
                .progId = "cv_ocxcontrols.Spin",
                .toolboxBitmap = 30003,
                .miscStatus = 0x20191 },
            .create = make<Spin>,
        },
    };
    return rows;
}

const ControlClass* findClass(const com::Guid& clsid)
{
    const ControlRow* row = findRow(clsid);
    // The class record lives inside the static row, so the returned pointer does not dangle.
    return row ? &row->cls : nullptr;
}

bool canCreate(const com::Guid& clsid)
{
    const ControlRow* row = findRow(clsid);
    // True only for a known CLSID whose row names a factory; each of the four rows here sets one.
    return row && row->create;
}

UserControl* createControl(const com::Guid& clsid)
{
    const ControlRow* row = findRow(clsid);
    // Hands the factory the row's own class record, so the control carries the identity it was
    // looked up by.
    return row && row->create ? row->create(row->cls) : nullptr;
}

} // namespace cvocx
