// The part that the edit-mode icon, small-icon, pattern, picture, icon-control and tabbed views
// share: a view that names a resource the edited document lacks shows one of the system's own
// in its place (or none), while it reports, lets the user change and writes the ID it names.
// Nothing here depends on the mode.
#pragma once

#include "app/util/RsrcUtilities.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/views/View.h"
#include "framework/foundation/Stream_AC.h"
#include "framework/views/ControlFieldsSupport.h"
#include "viewclasses/ViewTwins.h"

// Derived supplies, as a friend of this template:
//   ResType NamedType() const            the type the view names now (the colour flag decides)
//   SInt16 PlaceholderID() const         what it shows in place of a missing one
//   SInt16& ShownIDField()               the framework's resource-ID field
//   void ShowID(SInt16 id, bool redraw)  the framework's setter
// and may hide IsAvailable. A view whose resource type follows a content type held beside the
// ID (the icon controls) supplies instead of ShowID:
//   SInt16& ShownTypeField()                        the framework's content-type field (and a
//                                                   const form answering its value)
//   SInt16 PlaceholderType() const                  the content type of the placeholder
//   void ShowContent(SInt16 contentType, SInt16 id) the framework's setter
// and its NamedType follows the content-type field. The content type named is then kept beside
// the ID named, reported and put back with it.
template <class Derived, class Base>
class TPlaceholderView : public TViewTwin<Derived, Base> {
public:
    using TViewTwin<Derived, Base>::TViewTwin;

    // True while the framework's field holds the placeholder's ID; the ID named is then
    // GetRealRsrcID, else -1 there and the field holds it.
    bool IsUsingPlaceholder() const { return fUsingPlaceholder; }
    SInt16 GetRealRsrcID() const { return fRealRsrcID; }
    SInt16 GetRealContentType() const { return fRealContentType; }

    // Streams carry neither the state nor a content type.
    void CopyStateTo(Derived& copy) const {
        copy.fUsingPlaceholder = fUsingPlaceholder;
        copy.fRealRsrcID = fRealRsrcID;
        copy.ShownIDField() = Self().ShownIDField();
        if constexpr (Typed()) {
            copy.fRealContentType = fRealContentType;
            copy.ShownTypeField() = Self().ShownTypeField();
        }
    }

protected:
    // In the view's document (its scratch file, then its file), and drawable; true without a
    // document.
    bool IsAvailable(ResType type, SInt16 id) const { return IsRsrcUsable(type, id, this->GetDocument()); }

    SInt16 NamedID() const { return fUsingPlaceholder ? fRealRsrcID : Self().ShownIDField(); }
    SInt16 NamedContentType() const { return fUsingPlaceholder ? fRealContentType : Self().ShownTypeField(); }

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
        if constexpr (Typed()) {
            SInt16& type = Self().ShownTypeField();
            fRealContentType = type;
            type = Self().PlaceholderType();
        }
    }

    void NameResource(SInt16 id, bool redraw) {
        Derived& self = Self();
        self.ShowID(Name(self.NamedType(), id) ? id : self.PlaceholderID(), redraw);
    }

    // The content type and ID a view with a content type names.
    void NameContent(SInt16 contentType, SInt16 id, ResType type) {
        Derived& self = Self();
        if (Name(type, id)) {
            fRealContentType = 0;
            self.ShowContent(contentType, id);
        } else {
            fRealContentType = contentType;
            self.ShowContent(self.PlaceholderType(), self.PlaceholderID());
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
        if constexpr (Typed()) {
            Self().ShownTypeField() = fRealContentType;
            fRealContentType = 0;
        }
    }

private:
    static constexpr bool Typed() {
        return requires(Derived & d) { d.ShownTypeField(); };
    }

    // Whether the view shows the ID it names, the state following; the caller shows it.
    bool Name(ResType type, SInt16 id) {
        const bool available = Self().IsAvailable(type, id);
        fUsingPlaceholder = !available;
        fRealRsrcID = available ? kNoResource : id;
        return available;
    }

    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }

    bool fUsingPlaceholder = false;
    SInt16 fRealRsrcID = kNoResource;
    SInt16 fRealContentType = 0;  // with a content type only
};
