// The worksheet of a document with the attributes window beside it, worked as the user works
// it: fields found by identifier, typed into after a double click, buttons clicked, Enter pressed.
#pragma once

#include <stdexcept>
#include <string>

#include "attributes/AttributesWindow.h"
#include "attributes/Block.h"
#include "framework/application/TestDriver.h"
#include "framework/toolbox/Controls.h"
#include "framework/toolbox/KeyCodes.h"
#include "framework/views/ScrollBar.h"
#include "framework/views/Scroller.h"
#include "framework/views/SubViewLookup.h"
#include "tests/app/DocumentTestSupport.h"

namespace app_test {

class AttributesFixture : public WorksheetFixture {
protected:
    TAttributesWindow* Attributes() const {
        return dynamic_cast<TAttributesWindow*>(fManager->GetWindowOfKind(kAttributesWindowKind));
    }
    TAttributesView& Stack() const { return *Attributes()->GetAttributesView(); }
    template <class T>
    T& Field(IdentifierType id) const {
        return NeedSubViewAs<T>(Attributes(), id);
    }
    // A double click on the field selects its text, which the typing replaces.
    void TypeInto(IdentifierType id, const std::string& text) {
        ASSERT_TRUE(fDriver->ClickItem(Attributes(), id, 2));
        fDriver->TypeText(text);
    }
    void PressEnter() {
        fDriver->PressKey(kCharEnter, kKeyEnter);
        fDriver->RunUntilIdle();
    }
    void ClickButton(IdentifierType id) {
        ASSERT_TRUE(fDriver->ClickItem(Attributes(), id));
        fDriver->RunUntilIdle();
    }
    // The panels scrolled by clicks beside the scroll bar's thumb, then on its arrows, until the
    // fields from `first` down to `last` stand whole in the window.
    void ScrollIntoView(IdentifierType first, IdentifierType last) {
        auto& scroller = Field<TScroller>(kAttributesScrollerID);
        TScrollBar* bar = scroller.GetScrollBar(kVSB);
        ASSERT_NE(bar, nullptr);
        const TView& upper = Field<TView>(first);
        const TView& lower = Field<TView>(last);
        auto top = [&] { return CTestDriver::GlobalPoint(&upper, CLongPoint_AC()).v; };
        auto bottom = [&] { return CTestDriver::GlobalPoint(&lower, lower.GetSize()).v; };
        const SInt16 shownTop = CTestDriver::GlobalPoint(&scroller, CLongPoint_AC()).v;
        const SInt16 shownBottom = CTestDriver::GlobalPoint(&scroller, scroller.GetSize()).v;
        auto clickOn = [&](ControlPartCode part) {
            const CLongRect_AC r = bar->GetPartRect(part);
            fDriver->Click(
                CTestDriver::GlobalPoint(bar, CLongPoint_AC((r.left + r.right) / 2, (r.top + r.bottom) / 2)));
        };
        for (int i = 0; i < 20 && bottom() < shownTop; ++i) clickOn(kControlPageUpPart);
        for (int i = 0; i < 400 && top() < shownTop; ++i) clickOn(kControlUpButtonPart);
        for (int i = 0; i < 20 && top() > shownBottom; ++i) clickOn(kControlPageDownPart);
        for (int i = 0; i < 400 && bottom() > shownBottom; ++i) clickOn(kControlDownButtonPart);
        ASSERT_GE(top(), shownTop);
        ASSERT_LE(bottom(), shownBottom);
    }
    // The view clicked on the worksheet (brought to the front) and the attributes window shown.
    void ShowPanelsOf(IdentifierType id) {
        SelectOnWorksheet(id);
        if (!Attributes()) {
            ASSERT_TRUE(fDriver->ChooseMenuCommand(cShowAttributes));
            fDriver->RunUntilIdle();
        } else {
            App().PerformAsEvent([&] { Attributes()->Select(); });
            fDriver->RunUntilIdle();
        }
        ASSERT_NE(Attributes(), nullptr);
        ASSERT_EQ(Stack().GetCurrentView(), ViewOf(id));
    }
    template <class T>
    T& View(IdentifierType id) const {
        T* view = dynamic_cast<T*>(ViewOf(id));
        if (!view) throw std::runtime_error("no view of that class");
        return *view;
    }
    // The worksheet brought to the front and the view clicked on it.
    void SelectOnWorksheet(IdentifierType id) {
        App().PerformAsEvent([&] { fWorksheet->Select(); });
        fDriver->RunUntilIdle();
        ClickView(id);
        fDriver->RunUntilIdle();
    }
};

}  // namespace app_test
