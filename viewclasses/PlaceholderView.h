// The part that the edit-mode icon, small-icon, pattern and picture views share: a view that
// names a resource the edited document lacks shows one of the system's own in its place,
// while it reports, lets the user change and writes the ID it names. Nothing here depends on
// the mode.
#pragma once

#include "app/RsrcUtilities.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/View.h"
#include "streams/Stream_AC.h"
#include "streams/fields/ControlFieldsSupport.h"
#include "viewclasses/ViewTwins.h"

// Derived supplies, as a friend of this template:
//   ResType NamedType() const            the type the view names now (the colour flag decides)
//   SInt16 PlaceholderID() const         what it shows in place of a missing one
//   SInt16& ShownIDField()               the framework's resource-ID field
//   void ShowID(SInt16 id, bool redraw)  the framework's setter
// and may hide IsAvailable.
template <class Derived, class Base>
class TPlaceholderView : public TViewTwin<Derived, Base> {
public:
    using TViewTwin<Derived, Base>::TViewTwin;

    // True while the framework's field holds the placeholder's ID; the ID named is then
    // GetRealRsrcID, else -1 there and the field holds it.
    bool IsUsingPlaceholder() const { return fUsingPlaceholder; }
    SInt16 GetRealRsrcID() const { return fRealRsrcID; }

    void CopyStateTo(Derived& copy) const {
        copy.fUsingPlaceholder = fUsingPlaceholder;
        copy.fRealRsrcID = fRealRsrcID;
        copy.ShownIDField() = Self().ShownIDField();
    }

protected:
    // In the view's document (its scratch file, then its file); true without a document.
    bool IsAvailable(ResType type, SInt16 id) const { return IsRsrcAvailable(type, id, this->GetDocument()); }

    SInt16 NamedID() const { return fUsingPlaceholder ? fRealRsrcID : Self().ShownIDField(); }

    // Before the toolbox control is made from the field. A view that shows the placeholder
    // already keeps the ID it remembers: testing the field would take the placeholder's ID for
    // the one named.
    void CheckNamedResource() {
        if (fUsingPlaceholder) return;
        SInt16& field = Self().ShownIDField();
        if (Self().IsAvailable(Self().NamedType(), field)) return;
        fUsingPlaceholder = true;
        fRealRsrcID = field;
        field = Self().PlaceholderID();
    }

    void NameResource(SInt16 id, bool redraw) {
        Derived& self = Self();
        if (self.IsAvailable(self.NamedType(), id)) {
            fUsingPlaceholder = false;
            fRealRsrcID = kNoResource;
            self.ShowID(id, redraw);
        } else {
            fUsingPlaceholder = true;
            fRealRsrcID = id;
            self.ShowID(self.PlaceholderID(), redraw);
        }
    }

    // The framework's fields with the ID named. The field shows the placeholder again however
    // the write ends, so a failed write leaves the view as it was.
    void WriteNamedFields(CStream_AC* stream) const {
        if (!fUsingPlaceholder) {
            Base::WriteFields(stream);
            return;
        }
        SInt16& field = const_cast<Derived&>(Self()).ShownIDField();
        const SInt16 shown = field;
        field = fRealRsrcID;
        CRestoreOnExit restore([&field, shown] { field = shown; });
        Base::WriteFields(stream);
    }

    // When the toolbox control goes: the field names the real ID again, to be tested anew when
    // the next control is made.
    void ForgetPlaceholder() {
        if (!fUsingPlaceholder) return;
        Self().ShownIDField() = fRealRsrcID;
        fUsingPlaceholder = false;
        fRealRsrcID = kNoResource;
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }

    bool fUsingPlaceholder = false;
    SInt16 fRealRsrcID = kNoResource;
};
