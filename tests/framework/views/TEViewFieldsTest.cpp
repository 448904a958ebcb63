// Stream fields of the TextEdit view (31 bytes after the view fields) and the multilingual
// text view (20 bytes after the control fields).
#include <gtest/gtest.h>

#include "framework/toolbox/Fonts.h"
#include "framework/views/MLTEView.h"
#include "framework/views/TEView.h"
#include "framework/views/TextStyleMetrics.h"
#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/foundation/Stream_AC.h"
#include "tests/framework/views/FieldRoundTrip.h"

namespace {

// Every test in this group uses the FieldsTest fixture unchanged.
class TEViewFields : public FieldsTest {};

// Each value is set so the bytes it streams can be picked out below. Typing command -7 streams as
// FF FF FF F9 and 40000 as 9C 40. The inset's four numbers all differ, so the stream order top 2,
// left 1, bottom 4, right 3 shows where each one goes.
std::unique_ptr<TTEView> MakeTEView() {
    auto view = std::make_unique<TTEView>();
    view->SetStyled(true);
    view->SetAutoWrap(false);
    view->SetAcceptChanges(false);
    view->SetFreeText(false);
    view->SetTypingCommand(-7);
    view->SetMaxChars(40000);
    view->SetInset(CLongRect_AC(1, 2, 3, 4));
    view->SetJustification(teFlushRight);
    // The style ID streams as the two bytes 00 81, just before the outline flag.
    view->SetTextStyle(kApplicationSmallStyleID, CTextStyle_AC::kApplicationSmallStyle);
    view->SetPreferOutline(true);
    return view;
}

std::unique_ptr<TMLTEView> MakeMLTEView() {
    auto view = std::make_unique<TMLTEView>();
    // The top and bottom bits are both set, so the 4-byte order shows as 80 00 00 01. The encoding
    // takes 4 bytes (00 00 01 00), and the margins take four 2-byte values, with -3 as FF FD.
    view->SetFrameOptions(0x80000001);
    view->SetDocumentFileType('TEXT');
    view->SetPermanentEncoding(0x0100);
    view->SetMargins(Rect{1, 2, -3, 4});
    return view;
}

// Compares only the four fields MakeMLTEView sets. The round trip and the signature test both use
// it.
void ExpectSameMLTEView(const TMLTEView& written, const TMLTEView& read) {
    EXPECT_EQ(read.GetFrameOptions(), written.GetFrameOptions());
    EXPECT_EQ(read.GetDocumentFileType(), written.GetDocumentFileType());
    EXPECT_EQ(read.GetPermanentEncoding(), written.GetPermanentEncoding());
    EXPECT_EQ(read.GetMargins(), written.GetMargins());
}

}  // namespace

TEST_F(TEViewFields, EveryTextViewSurvivesAWriteAndARead) {
    {
        SCOPED_TRACE("TTEView");
        // Line height and font ascent are never set by MakeTEView. They are compared because
        // reading rebuilds them from the text style, as ReadingSetsUpTheTextFromTheStyle checks.
        ExpectRoundTrip<TTEView>(MakeTEView, [](const TTEView& written, const TTEView& read) {
            EXPECT_EQ(read.IsStyled(), written.IsStyled());
            EXPECT_EQ(read.GetAutoWrap(), written.GetAutoWrap());
            EXPECT_EQ(read.GetAcceptChanges(), written.GetAcceptChanges());
            EXPECT_EQ(read.GetFreeText(), written.GetFreeText());
            EXPECT_EQ(read.GetTypingCommand(), written.GetTypingCommand());
            EXPECT_EQ(read.GetMaxChars(), written.GetMaxChars());
            EXPECT_EQ(read.GetInset(), written.GetInset());
            EXPECT_EQ(read.GetJustification(), written.GetJustification());
            EXPECT_EQ(read.GetTextStyleID(), written.GetTextStyleID());
            EXPECT_EQ(read.GetTextStyle(), written.GetTextStyle());
            EXPECT_EQ(read.GetPreferOutline(), written.GetPreferOutline());
            EXPECT_EQ(read.GetLineHeight(), written.GetLineHeight());
            EXPECT_EQ(read.GetFontAscent(), written.GetFontAscent());
        });
    }
    {
        // Written by class ID here: under its signature it needs the registry to make it by name.
        SCOPED_TRACE("TMLTEView");
        ExpectRoundTrip<TMLTEView>(MakeMLTEView, ExpectSameMLTEView, false);
    }
}

TEST_F(TEViewFields, OwnFieldsFollowTheirBasesByteForByte) {
    auto te = MakeTEView();
    // clang-format off
    Bytes teBytes = {0x01, 0x00, 0x00, 0x00,                            // styled, wrap, accept, free
                     0xFF, 0xFF, 0xFF, 0xF9, 0x9C, 0x40,                // typing command, maximum characters
                     0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,    // inset top, left
                     0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03,    // inset bottom, right
                     0xFF, 0xFF, 0x00, 0x81, 0x01};                     // justification, style ID, outline
    // clang-format on
    ASSERT_EQ(teBytes.size(), 31u);
    // Each lambda writes only the base class's fields, and the expected bytes are what the view's
    // own WriteFields adds after them. For the TE view that is 4 one-byte flags, the typing
    // command in 4 bytes, the maximum in 2, the inset as four 4-byte values in the order top,
    // left, bottom, right, then justification 2, style ID 2 and outline 1, which makes 31.
    ExpectOwnFieldBytes<TTEView>(
        *te, [](const TTEView& v, CStream_AC* s) { v.TView::WriteFields(s); }, teBytes);

    auto mlte = MakeMLTEView();
    // Frame options 4 bytes, file type as its 4 characters, encoding 4 bytes, and margins as four
    // 2-byte values, 20 in all.
    Bytes mlteBytes = {0x80, 0x00, 0x00, 0x01, 'T',  'E',  'X',  'T',  0x00, 0x00,
                       0x01, 0x00, 0x00, 0x01, 0x00, 0x02, 0xFF, 0xFD, 0x00, 0x04};
    ExpectOwnFieldBytes<TMLTEView>(
        *mlte, [](const TMLTEView& v, CStream_AC* s) { v.TCustomControl::WriteFields(s); }, mlteBytes);
}

TEST_F(TEViewFields, ANewTextViewStreamsTheFrameworksDefaults) {
    TTEView view;
    Bytes fields = FieldBytes([&](CStream_AC* s) { view.WriteFields(s); });
    ASSERT_GE(fields.size(), 31u);
    // The view's own fields are the last 31 bytes of a full write, so taking the tail skips the
    // base fields whatever their length.
    Bytes own(fields.end() - 31, fields.end());
    // Bytes 4 to 9 of the own fields are the typing command (4 bytes) and the maximum character
    // count (2 bytes).
    EXPECT_EQ(Bytes(own.begin() + 4, own.begin() + 10), (Bytes{0x00, 0x00, 0x00, 0x78, 0x7F, 0xFF}));  // 120, 32767

    TMLTEView mlte;
    // The multilingual defaults are checked through getters, not through bytes.
    EXPECT_EQ(mlte.GetDocumentFileType(), OSType('txtn'));
    EXPECT_EQ(mlte.GetPermanentEncoding(), 0u);
}

TEST_F(TEViewFields, ReadingSetsUpTheTextFromTheStyle) {
    AddBytes('TxSt', 1001, {0x00, 0x00, 0x00, 0x18, 0, 0, 0, 0, 0, 0, 0x00});  // system font, 24 point
    TTEView written;
    Bytes base = FieldBytes([&](CStream_AC* s) { written.TView::WriteFields(s); });
    Bytes own = FieldBytes([&](CStream_AC* s) { written.WriteFields(s); });
    // Dropping the base write's length from the front of the full write leaves only the view's own
    // 31 bytes.
    own.erase(own.begin(), own.begin() + std::ptrdiff_t(base.size()));
    // The style ID sits at offset 28, after 4 flags, 6 bytes of typing command and maximum, 16 of
    // inset and 2 of justification. 0x03E9 is 1001, the 'TxSt' just added.
    own[28] = 0x03;  // style ID 1001
    own[29] = 0xE9;

    TTEView read;
    // ReadFields reads the base fields first, so the own bytes are put back behind them.
    ReadAllFields(Concat(base, own), [&](CStream_AC* s) { read.ReadFields(s); });
    CTextStyle_AC big{systemFont, 0, 24};
    EXPECT_EQ(read.GetTextStyle(), big);
    EXPECT_EQ(read.GetLineHeight(), MeasureTextStyle(big).GetLineHeight());
    // A larger line height than the system style's shows the view measured the style it read,
    // rather than keeping the default.
    EXPECT_GT(read.GetLineHeight(), MeasureTextStyle(CTextStyle_AC::kSystemStyle).GetLineHeight());

    // -1 keeps the style the view has.
    own[28] = 0xFF;
    own[29] = 0xFF;
    TTEView kept;
    kept.SetTextStyle(1001, big);
    ReadAllFields(Concat(base, own), [&](CStream_AC* s) { kept.ReadFields(s); });
    EXPECT_EQ(kept.GetTextStyle(), big);
    // The stored ID becomes -1 even though the style set before the read stays.
    EXPECT_EQ(kept.GetTextStyleID(), -1);
}

TEST_F(TEViewFields, AMultilingualTextViewWrittenUnderItsSignatureReadsBack) {
    auto view = MakeMLTEView();
    // The copy read from the first write is written again. Equal first and second writes mean
    // nothing changed or was lost along the way.
    RoundTrip<TMLTEView> trip = WriteReadWrite(*view, kViewVersionR13, true);
    ASSERT_TRUE(trip.copy);
    ExpectSameMLTEView(*view, *trip.copy);
    EXPECT_EQ(trip.first, trip.second);
    // The read works even though the registry has no class description for 'mlte'.
    EXPECT_EQ(CClassRegistration_AC::GetClassDescFromSignature('mlte'), nullptr);
}

TEST_F(TEViewFields, CutImagesAreRefused) {
    auto te = MakeTEView();
    ViewImage image;
    // Each view gets its own image, and every shortened form of that image must fail to read.
    image.stream->WriteStreamObject(te.get(), true);
    ExpectEveryCutImageFails(image.Finish());
    auto mlte = MakeMLTEView();
    ViewImage mlteImage;
    mlteImage.stream->WriteStreamObject(mlte.get(), false);
    ExpectEveryCutImageFails(mlteImage.Finish());
}
