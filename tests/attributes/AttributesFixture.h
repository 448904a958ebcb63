// The worksheet of a document with the attributes window beside it, worked as the user works
// it: fields found by identifier, typed into after a double click, buttons clicked, Enter pressed.
#pragma once

#include <string>

#include "attributes/AttributesWindow.h"
#include "attributes/Block.h"
#include "framework/application/TestDriver.h"
#include "framework/toolbox/KeyCodes.h"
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
    // The worksheet brought to the front and the view clicked on it.
    void SelectOnWorksheet(IdentifierType id) {
        App().PerformAsEvent([&] { fWorksheet->Select(); });
        fDriver->RunUntilIdle();
        ClickView(id);
        fDriver->RunUntilIdle();
    }
};

}  // namespace app_test
