// The registered view helpers besides the location-relative view's: the small icon and the
// target-border view, which the helper unit registers itself, and one helper per class of the
// framework's newer building blocks. Their order in the registry fixes their palette tools.
#pragma once

#include <span>

#include "viewclasses/ViewHelper.h"

// Every registered helper's row, in registration order (the location-relative view's first).
std::span<const CHelperRow> ViewHelperRows();
// The row of the signature; the caller asks only for registered signatures.
const CHelperRow& ViewHelperRow(OSType signature);

// The helpers of the newer building blocks (positions 4 on), after their framework classes; part
// of InitUProtoExtensions.
void InitUR13Extensions();

// Derives from CRsrcIDHelper directly rather than from CIconControlHelper, so it keeps its own
// resource handling instead of adding an icon suite.
class CSmallIconHelper : public CRsrcIDHelper {
public:
    CSmallIconHelper();
    // Each concrete helper here returns its own class name as a literal; CIconControlHelper and
    // CClockControlHelper declare none of their own.
    const char* GetHelperClassName() const override { return "CSmallIconHelper"; }
    // A 16 by 16 small icon showing the helper's 'SICN', whatever size was asked for.
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
    // Unlike the icon controls, which add only their icon suite, this helper supplies its own set
    // of required resources.
    void DoAddRequiredResourcesToDocument(TDocument* document) override;
};

// Root of the target-border family: Beveled derives from it, and Notched and Frame from Beveled,
// with NotchedFrame derived from Frame.
class CTargetBorderViewHelper : public CViewHelper {
public:
    // Besides this default constructor, the using-declaration exposes CViewHelper's constructors,
    // and CBeveledTargetBorderViewHelper passes through this class's constructors the same way.
    CTargetBorderViewHelper();
    using CViewHelper::CViewHelper;
    const char* GetHelperClassName() const override { return "CTargetBorderViewHelper"; }
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;

protected:
    // None of the four target-border subclasses overrides this, so every one of them writes its
    // template with this method.
    void DoWrite3OhTemplate() override;
};

// --- The newer building blocks ---

class CPrimaryClusterHelper : public CViewHelper {
public:
    // CSecondaryClusterHelper derives from this class, and the using-declaration keeps
    // CViewHelper's constructors open to it as well.
    CPrimaryClusterHelper();
    using CViewHelper::CViewHelper;
    const char* GetHelperClassName() const override { return "CPrimaryClusterHelper"; }
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;

protected:
    // The secondary cluster does not override this, so both cluster helpers write the same
    // template.
    void DoWrite3OhTemplate() override;
};

// Has only its default constructor, with no using-declaration. It adds an attributes block, which
// the primary cluster lacks, and a view of its own.
class CSecondaryClusterHelper : public CPrimaryClusterHelper {
public:
    CSecondaryClusterHelper();
    const char* GetHelperClassName() const override { return "CSecondaryClusterHelper"; }
    // Location and height come in as writable and the previous view as a pointer, and the result
    // is a view.
    TView* ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous) override;
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

// The four icon controls and the icon push button: square sizes and the icon family they show.
class CIconControlHelper : public CRsrcIDHelper {
public:
    using CRsrcIDHelper::CRsrcIDHelper;
    // None of the five derived helpers overrides this, so each adds just the icon suite to the
    // document.
    void DoAddRequiredResourcesToDocument(TDocument* document) override { AddIconSuite(document); }
};

// Uses the template writer it inherits, because of the five icon helpers only
// CIconPushButtonHelper declares its own.
class CIconButtonHelper : public CIconControlHelper {
public:
    CIconButtonHelper();
    const char* GetHelperClassName() const override { return "CIconButtonHelper"; }
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

// Like the button helper, it differs from its siblings only in its name and the view it creates.
class CIconCheckBoxHelper : public CIconControlHelper {
public:
    CIconCheckBoxHelper();
    const char* GetHelperClassName() const override { return "CIconCheckBoxHelper"; }
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

class CIconPopupHelper : public CIconControlHelper {
public:
    CIconPopupHelper();
    const char* GetHelperClassName() const override { return "CIconPopupHelper"; }
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

class CIconRadioHelper : public CIconControlHelper {
public:
    CIconRadioHelper();
    const char* GetHelperClassName() const override { return "CIconRadioHelper"; }
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

// Has no DoWrite3OhTemplate of its own, so the inherited writer is used, and its extra settings
// appear in ShowAttributesBlock.
class CChasingArrowsHelper : public CViewHelper {
public:
    CChasingArrowsHelper();
    const char* GetHelperClassName() const override { return "CChasingArrowsHelper"; }
    TView* ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous) override;
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

// Shaped like the chasing-arrows helper: a default constructor, an attributes block and a view,
// with the template writer inherited.
class CSeparatorHelper : public CViewHelper {
public:
    CSeparatorHelper();
    const char* GetHelperClassName() const override { return "CSeparatorHelper"; }
    TView* ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous) override;
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

// Writes its template through CTargetBorderViewHelper's DoWrite3OhTemplate, while overriding both
// the attributes block and the view.
class CBeveledTargetBorderViewHelper : public CTargetBorderViewHelper {
public:
    CBeveledTargetBorderViewHelper();
    using CTargetBorderViewHelper::CTargetBorderViewHelper;
    const char* GetHelperClassName() const override { return "CBeveledTargetBorderViewHelper"; }
    TView* ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous) override;
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

// Derives from the beveled helper, not from the plain target border, so it is a sibling of
// CTargetBorderFrameViewHelper.
class CNotchedTargetBorderViewHelper : public CBeveledTargetBorderViewHelper {
public:
    CNotchedTargetBorderViewHelper();
    const char* GetHelperClassName() const override { return "CNotchedTargetBorderViewHelper"; }
    TView* ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous) override;
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

// Its using-declaration passes on the beveled helper's constructors, and
// CNotchedTargetBorderFrameViewHelper derives from it.
class CTargetBorderFrameViewHelper : public CBeveledTargetBorderViewHelper {
public:
    CTargetBorderFrameViewHelper();
    using CBeveledTargetBorderViewHelper::CBeveledTargetBorderViewHelper;
    const char* GetHelperClassName() const override { return "CTargetBorderFrameViewHelper"; }
    TView* ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous) override;
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

// Derives from the frame helper rather than from CNotchedTargetBorderViewHelper. Each level
// overrides both the attributes block and the view, so neither is inherited.
class CNotchedTargetBorderFrameViewHelper : public CTargetBorderFrameViewHelper {
public:
    CNotchedTargetBorderFrameViewHelper();
    const char* GetHelperClassName() const override { return "CNotchedTargetBorderFrameViewHelper"; }
    TView* ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous) override;
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

// A direct CViewHelper child that has an attributes block but no template writer of its own.
class CScrollBarProportionalHelper : public CViewHelper {
public:
    CScrollBarProportionalHelper();
    const char* GetHelperClassName() const override { return "CScrollBarProportionalHelper"; }
    TView* ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous) override;
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

// Its own template writer is shared with CLeftFacingDisclosureTriangleHelper, which does not
// override it.
class CDisclosureTriangleHelper : public CViewHelper {
public:
    CDisclosureTriangleHelper();
    using CViewHelper::CViewHelper;
    const char* GetHelperClassName() const override { return "CDisclosureTriangleHelper"; }
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;

protected:
    void DoWrite3OhTemplate() override;
};

// Adds an attributes block that the base triangle helper lacks, while keeping that helper's
// template writer.
class CLeftFacingDisclosureTriangleHelper : public CDisclosureTriangleHelper {
public:
    CLeftFacingDisclosureTriangleHelper();
    const char* GetHelperClassName() const override { return "CLeftFacingDisclosureTriangleHelper"; }
    TView* ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous) override;
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

// Derives from CViewHelper alone, so it shares no code with the notched target-border helpers.
class CNotchedViewHelper : public CViewHelper {
public:
    CNotchedViewHelper();
    const char* GetHelperClassName() const override { return "CNotchedViewHelper"; }
    TView* ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous) override;
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

// Has only its default constructor, and unlike the helpers above it writes its own template
// without an attributes block.
class CProgressIndicatorHelper : public CViewHelper {
public:
    CProgressIndicatorHelper();
    const char* GetHelperClassName() const override { return "CProgressIndicatorHelper"; }
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;

protected:
    void DoWrite3OhTemplate() override;
};

// CSmallTabbedViewHelper derives from this class, and the using-declaration opens CViewHelper's
// constructors to it.
class CTabbedViewHelper : public CViewHelper {
public:
    CTabbedViewHelper();
    using CViewHelper::CViewHelper;
    const char* GetHelperClassName() const override { return "CTabbedViewHelper"; }
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;

protected:
    void DoWrite3OhTemplate() override;
};

// Inherits the tabbed helper's template writer, and adds an attributes block and a view of its
// own.
class CSmallTabbedViewHelper : public CTabbedViewHelper {
public:
    CSmallTabbedViewHelper();
    const char* GetHelperClassName() const override { return "CSmallTabbedViewHelper"; }
    TView* ShowAttributesBlock(TView* container, CLongPoint_AC& location, long* height, TView* previous) override;
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
};

// Declares its own template writer but no attributes block.
class CUpDownControlHelper : public CViewHelper {
public:
    CUpDownControlHelper();
    const char* GetHelperClassName() const override { return "CUpDownControlHelper"; }
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;

protected:
    void DoWrite3OhTemplate() override;
};

// The time and date controls: a text list reference, a Boolean of the clock's kind and the clock
// flags. The text they show is saved in their view resource's 'STR#' (the format of
// DateTime_AC.h), and the control keeps where.
class CClockControlHelper : public CViewHelper {
public:
    using CViewHelper::CViewHelper;
    // Neither the time nor the date helper overrides this, so both always save their text.
    bool NeedsToSaveStr() const override { return true; }

protected:
    // The two words name the two values of the clock's Boolean. The time helper passes
    // "showSeconds"/"notShowSeconds" and the date helper passes "showDays"/"notShowDays".
    void WriteClockTemplate(const char* trueWord, const char* falseWord);
};

class CTimeControlHelper : public CClockControlHelper {
public:
    CTimeControlHelper();
    const char* GetHelperClassName() const override { return "CTimeControlHelper"; }
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
    // The view must be a time control (else the framework's out-of-memory failure); the text has
    // seconds when the control shows them.
    void GetStrItems(TView* view, CStr255_AC& text, SInt16& listID, SInt16& index) const override;
    // Stores where the text went; nothing is redrawn.
    void SetStrItems(TView* view, SInt16 listID, SInt16 index) const override;

protected:
    void DoWrite3OhTemplate() override { WriteClockTemplate("showSeconds", "notShowSeconds"); }
};

class CDateControlHelper : public CClockControlHelper {
public:
    CDateControlHelper();
    const char* GetHelperClassName() const override { return "CDateControlHelper"; }
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;
    // As the time control's, for a date control and its date.
    void GetStrItems(TView* view, CStr255_AC& text, SInt16& listID, SInt16& index) const override;
    // As the time control's SetStrItems, for a date control.
    void SetStrItems(TView* view, SInt16 listID, SInt16 index) const override;

protected:
    void DoWrite3OhTemplate() override { WriteClockTemplate("showDays", "notShowDays"); }
};

// The only helper here with a using-declaration that has no subclass shown; it writes its own
// template.
class CSliderHelper : public CViewHelper {
public:
    CSliderHelper();
    using CViewHelper::CViewHelper;
    const char* GetHelperClassName() const override { return "CSliderHelper"; }
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;

protected:
    void DoWrite3OhTemplate() override;
};

// The only icon control with its own DoWrite3OhTemplate; the other four use the inherited one.
class CIconPushButtonHelper : public CIconControlHelper {
public:
    CIconPushButtonHelper();
    const char* GetHelperClassName() const override { return "CIconPushButtonHelper"; }
    TView* DoCreateView(TView* superView, const CLongPoint_AC& location, CLongPoint_AC& size) override;

protected:
    void DoWrite3OhTemplate() override;
};
