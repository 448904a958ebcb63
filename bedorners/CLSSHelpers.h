// The helpers of class-template items, one per item type: the template data window and the
// template editor list a template's items with them, show an item's value on the panel of its
// type and put the value the user gives back into the item.
#pragma once

#include <memory>

#include "bedorners/BedornerHelper.h"
#include "framework/foundation/PascalString_AC.h"
#include "framework/toolbox/MacTypes.h"
#include "streams/CLSSData.h"

class TCLSSHelper : public TBedornerHelper {
public:
    TCLSSHelper() = default;
    // A copy shows no item until it is given one.
    TCLSSHelper(const TCLSSHelper& other);

    TBedornerHelper* Clone() const override;
    // Item helpers take their values from items, not from bedorners.
    void InitializeFromBedorner(MStreamable_AC* bedorner) override;
    // Shows the item; an editable helper lets the user rename it. Each type also takes the value.
    virtual void InitializeFromBedorner(CLSSItem* item, bool editable);
    // A new item of the helper's type with its default value and an empty name.
    virtual std::unique_ptr<CLSSItem> CreateCLSSItem();

    // 'stat' shows the display name and 'NAME' the item's name; a name the user may not change
    // reads as plain text.
    void InitializePanelAttributes(TView* panelArea) override;
    // An editable helper gives the item the name typed in 'NAME'.
    void ExtractPanelAttributes(TView* panelArea) override;
    // Only an editable item may be added: the data window's rows are fixed.
    bool CanAttachToView(TView* view) override;
    SInt16 GetRefusalWarning(TView* view) override;
    // Puts the value back into the item, whatever the view; the base has none.
    void AttachToView(TView* view) override;

    CLSSItem* GetItem() const { return fItem; }
    bool IsEditable() const { return fEditable; }

protected:
    bool fEditable = false;
    CLSSItem* fItem = nullptr;  // not owned: the window's template holds it
};

// One value of one C++ type, taken from the item and put back into it.
template <class Derived, class Value, SInt16 kItemType>
class TTypedCLSSHelper : public TCLSSHelper {
public:
    using TCLSSHelper::InitializeFromBedorner;

    TBedornerHelper* Clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
    void InitializeFromBedorner(CLSSItem* item, bool editable) override {
        TCLSSHelper::InitializeFromBedorner(item, editable);
        if (item) fValue = Derived::ValueOf(*item);
    }
    std::unique_ptr<CLSSItem> CreateCLSSItem() override {
        std::unique_ptr<CLSSItem> item = TCLSSHelper::CreateCLSSItem();
        item->SetType(kItemType);
        Derived::Store(*item, Derived::DefaultValue());
        return item;
    }
    void AttachToView(TView*) override {
        if (fItem) Derived::Store(*fItem, fValue);
    }

    const Value& GetValue() const { return fValue; }

protected:
    Value fValue = Derived::DefaultValue();
};

// A true or false value, also the helper of the fixed type and of types no helper knows.
class TBoolTemplateHelper : public TTypedCLSSHelper<TBoolTemplateHelper, bool, kCLSSBool> {
public:
    static bool DefaultValue() { return false; }
    static bool ValueOf(const CLSSItem& item) { return item.GetNumber() != 0; }
    static void Store(CLSSItem& item, bool value) { item.SetNumber(value ? 1 : 0); }

    void InitializeFromBedorner(CLSSItem* item, bool editable) override;
    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
    // An item of another type listed here keeps its value unless the user turns it over.
    void AttachToView(TView* view) override;

private:
    bool fShown = false;  // the value the item showed when listed
};

// The three whole-number types share the number panel with its hexadecimal switch.
template <class Derived, class Value, SInt16 kItemType>
class TNumberCLSSHelper : public TTypedCLSSHelper<Derived, Value, kItemType> {
public:
    static Value DefaultValue() { return 0; }
    static Value ValueOf(const CLSSItem& item) { return Value(item.GetNumber()); }
    static void Store(CLSSItem& item, Value value) { item.SetNumber(value); }

    void InitializePanelAttributes(TView* panelArea) override;
    // The number field's own check: a text that is no number (in the form shown) is refused
    // without a word, and the panel shows the value again.
    bool ValidatePanelAttributes(TView* view, TView* panelArea) override;
    // Cut to the type's width.
    void ExtractPanelAttributes(TView* panelArea) override;
};

class TByteTemplateHelper : public TNumberCLSSHelper<TByteTemplateHelper, UInt8, kCLSSByte> {};
class TShortTemplateHelper : public TNumberCLSSHelper<TShortTemplateHelper, SInt16, kCLSSShort> {};
class TLongTemplateHelper : public TNumberCLSSHelper<TLongTemplateHelper, SInt32, kCLSSLong> {};

// The text types show their value in 'ETID' and read it back from there.
class TCharTemplateHelper : public TTypedCLSSHelper<TCharTemplateHelper, char, kCLSSChar> {
public:
    static char DefaultValue() { return 'a'; }
    static char ValueOf(const CLSSItem& item) { return char(item.GetNumber()); }
    static void Store(CLSSItem& item, char value) { item.SetNumber(SInt8(value)); }

    void InitializePanelAttributes(TView* panelArea) override;
    // The first character typed; an empty text keeps the value.
    void ExtractPanelAttributes(TView* panelArea) override;
};

class TIDTypeTemplateHelper : public TTypedCLSSHelper<TIDTypeTemplateHelper, OSType, kCLSSIDType> {
public:
    static OSType DefaultValue() { return kBlankCLSSSignature; }
    static OSType ValueOf(const CLSSItem& item) { return OSType(item.GetNumber()); }
    static void Store(CLSSItem& item, OSType value) { item.SetNumber(value); }

    void InitializePanelAttributes(TView* panelArea) override;
    // Four characters, blanks after a shorter text.
    void ExtractPanelAttributes(TView* panelArea) override;
};

class TStringTemplateHelper : public TTypedCLSSHelper<TStringTemplateHelper, CStr255_AC, kCLSSString> {
public:
    static CStr255_AC DefaultValue() { return CStr255_AC(); }
    static CStr255_AC ValueOf(const CLSSItem& item) { return item.GetString(); }
    static void Store(CLSSItem& item, const CStr255_AC& value) { item.SetString(value); }

    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
};

// Floating-point values print with a fixed number of decimals and read back in the C locale;
// a text that is no number keeps the value.
template <class Derived, class Value, SInt16 kItemType, int kDecimals>
class TRealCLSSHelper : public TTypedCLSSHelper<Derived, Value, kItemType> {
public:
    static Value DefaultValue() { return 0; }
    static Value ValueOf(const CLSSItem& item) { return Value(item.GetReal()); }
    static void Store(CLSSItem& item, Value value) { item.SetReal(value); }

    void InitializePanelAttributes(TView* panelArea) override;
    void ExtractPanelAttributes(TView* panelArea) override;
};

class TFloatTemplateHelper : public TRealCLSSHelper<TFloatTemplateHelper, float, kCLSSFloat, 4> {};
class TDoubleTemplateHelper : public TRealCLSSHelper<TDoubleTemplateHelper, double, kCLSSDouble, 8> {};

// The text of a real value as the panels show it, and a text read back (false: no number).
std::string FormatRealValue(double value, int decimals);
bool ParseRealValue(std::string_view text, double* value);
