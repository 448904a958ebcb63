// The title cluster of the control panels: its text, list ID and index, as the panels read and
// write them through its fields.
#include <memory>

#include <gtest/gtest.h>

#include "attributes/LabelCluster.h"
#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/EditText.h"

namespace {

// The cluster as the panels' resources lay it out: a text and two number fields.
std::unique_ptr<TLabelCluster> NewCluster(bool withIndex = true) {
    auto cluster = std::make_unique<TLabelCluster>();
    auto add = [&](TView* field, IdentifierType identifier) {
        field->SetIdentifier(identifier);
        cluster->AddSubView(field);
    };
    add(new TEditText, 'LABL');
    add(new TNumberText, 'STID');
    if (withIndex) add(new TNumberText, 'SNDX');
    return cluster;
}

TEST(LabelCluster, GivesBackWhatItWasGiven) {
    struct Case {
        const char* text;
        SInt16 listID, index;
    };
    for (Case c : {Case{"13:45:30", 300, 4}, Case{"", -1, 1}, Case{"Title", -32768, 32767}}) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<TLabelCluster> cluster = NewCluster();
        cluster->SetData(CStr255_AC(c.text), c.listID, c.index);
        CStr255_AC text("unchanged");
        SInt16 listID = 0, index = 0;
        cluster->GetData(text, &listID, &index);
        EXPECT_EQ(text.ToString(), c.text);
        EXPECT_EQ(listID, c.listID);
        EXPECT_EQ(index, c.index);
    }
}

TEST(LabelCluster, ReadsWhatWasTypedInItsFields) {
    std::unique_ptr<TLabelCluster> cluster = NewCluster();
    static_cast<TEditText*>(cluster->SearchSubView('LABL'))->SetText(CStr255_AC("typed"), false);
    static_cast<TEditText*>(cluster->SearchSubView('STID'))->SetText(CStr255_AC(" 129 "), false);
    static_cast<TEditText*>(cluster->SearchSubView('SNDX'))->SetText(CStr255_AC("no number"), false);
    CStr255_AC text;
    SInt16 listID = 0, index = 7;
    cluster->GetData(text, &listID, &index);
    EXPECT_EQ(text.ToString(), "typed");
    EXPECT_EQ(listID, 129);
    EXPECT_EQ(index, 0) << "a field that holds no number reads as 0";
}

TEST(LabelCluster, AClusterLackingAFieldFails) {
    std::unique_ptr<TLabelCluster> cluster = NewCluster(false);
    CStr255_AC text;
    SInt16 listID = 0, index = 0;
    EXPECT_THROW(cluster->GetData(text, &listID, &index), CException_AC);
    EXPECT_THROW(cluster->SetData(CStr255_AC("text"), 1, 2), CException_AC);
}

}  // namespace
