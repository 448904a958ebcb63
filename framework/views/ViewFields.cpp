#include <algorithm>
#include <string>

#include "framework/foundation/Exceptions_AC.h"
#include "framework/views/AdornerList.h"
#include "framework/views/Control.h"
#include "framework/views/DrawingEnvironment.h"
#include "framework/views/ReadingObject.h"
#include "framework/views/View.h"
#include "framework/foundation/StreamData_AC.h"
#include "framework/foundation/Stream_AC.h"
#include "framework/views/FieldsSupport.h"

namespace {

// A handle of the next `count` bytes. The count comes from the file: a stream that cannot tell
// how much it holds gets the handle grown as the bytes arrive instead of allocated up front.
Handle ReadBytesIntoHandle(CStream_AC& stream, SInt32 count) {
    constexpr SInt32 kChunk = 64 * 1024;
    bool sizeKnown = stream.BytesRemaining() >= 0;
    OwnedHandle data(NewHandle(sizeKnown ? count : 0));
    ThrowIfMemError_AC();
    if (sizeKnown) {
        stream.ReadBytes(*data, count);
        return data.release();
    }
    for (SInt32 done = 0; done < count;) {
        SInt32 step = std::min(kChunk, count - done);
        SetHandleSize(data.get(), done + step);
        ThrowIfMemError_AC();
        stream.ReadBytes(*data + done, step);
        done += step;
    }
    return data.release();
}

}  // namespace

void TView::WriteTo(CStream_AC& stream) const {
    TEventHandler::WriteTo(stream);
    WriteStreamData_AC(fViewVersion, stream);
    if (fViewVersion == kViewVersionR13) {
        // The block size counts itself, the fields and the template data behind them.
        SInt32 blockPosition = stream.GetWritePosition();
        WriteStreamData_AC(kObjectSizePlaceholder, stream);
        WriteFields(&stream);
        if (fTemplateUnknownData) {
            SInt32 size = GetHandleSize(fTemplateUnknownData);
            if (size > 0) stream.WriteBytes(*fTemplateUnknownData, size);
        }
        SInt32 end = stream.GetWritePosition();
        stream.SetWritePosition(blockPosition);
        WriteStreamData_AC(SInt32(end - blockPosition), stream);
        stream.SetWritePosition(end);
    } else if (fViewVersion == kViewVersion3) {
        WriteFields(&stream);
        stream.ConfirmViewAlignmentForWrite(this);
    }
    WriteSubViews(&stream);
}

void TView::ReadFrom(CStream_AC& stream) {
    TEventHandler::ReadFrom(stream);
    fViewVersion = ReadStreamValue_AC<UInt16>(stream);
    if (fViewVersion == kViewVersionR13) {
        SInt32 blockPosition = stream.GetReadPosition();
        SInt32 blockSize = ReadStreamValue_AC<SInt32>(stream);
        SInt64 end = SInt64(blockPosition) + blockSize;
        SInt32 remaining = stream.BytesRemaining();
        // The block holds at least its own size, and ends inside the stream.
        if (blockSize < 4 || (remaining >= 0 && end > SInt64(stream.GetReadPosition()) + remaining))
            ThrowException_AC(kMalformedStreamErr_AC, "view field block of " + std::to_string(blockSize) +
                                                          " bytes at offset " + std::to_string(blockPosition));
        ReadFields(&stream);
        SInt32 position = stream.GetReadPosition();
        if (position < end) {
            // What the fields leave of the block is the view's template data, kept as it stands.
            SetTemplateUnknownData(ReadBytesIntoHandle(stream, SInt32(end - position)));
        } else {
            stream.RereadFrom(SInt32(end));  // fields that read past the block are cut back to it
        }
    } else if (fViewVersion == kViewVersion3) {
        ReadFields(&stream);
        stream.ConfirmViewAlignmentForRead(this);
    }
    ReadSubViews(&stream);
}

void TView::WriteFields(CStream_AC* stream) const {
    *stream << fLocation << fSize;
    WriteStreamData_AC(fVerticalDeterminer, *stream);
    WriteStreamData_AC(fHorizontalDeterminer, *stream);
    stream->WriteBoolean(fShown);
    stream->WriteBoolean(fWantsToBeTarget);
    stream->WriteBoolean(fHandlesCursor);
    stream->WriteBoolean(fLetsSubViewsHandleCursor);
    WriteStreamData_AC(fCursorID, *stream);
    stream->WriteBoolean(fHandlesHelp);
    stream->WriteBoolean(fLetsSubViewsHandleHelp);
    WriteStreamData_AC(fHelpID, *stream);
    WriteStreamData_AC(fHelpIndex, *stream);
    stream->WriteStreamObject(fDrawingEnvironment.get(), false);
    stream->WriteStreamObject(fAdornerList.get(), true);
    WriteStreamData_AC(fUserArea, *stream);
    WriteStreamData_AC(UInt32(GetStandardSignature()), *stream);
}

void TView::ReadFields(CStream_AC* stream) {
    *stream >> fLocation >> fSize;
    ReadStreamData_AC(fVerticalDeterminer, *stream);
    ReadStreamData_AC(fHorizontalDeterminer, *stream);
    fShown = stream->ReadBoolean();
    fWantsToBeTarget = stream->ReadBoolean();
    fHandlesCursor = stream->ReadBoolean();
    fLetsSubViewsHandleCursor = stream->ReadBoolean();
    ReadStreamData_AC(fCursorID, *stream);
    fHandlesHelp = stream->ReadBoolean();
    fLetsSubViewsHandleHelp = stream->ReadBoolean();
    ReadStreamData_AC(fHelpID, *stream);
    ReadStreamData_AC(fHelpIndex, *stream);

    // The drawing environment and the adorner list may be shared with views read before: a
    // record met again is one more holder of the same object. An object of another class is
    // not taken, and destroyed when this record made it.
    bool found = false;
    {
        CReadingObject reading(kReadingDrawingEnvironment);
        auto* environment = StreamableCast_AC<TDrawingEnvironment>(stream->ReadStreamObject(found));
        if (!environment && stream->LastReadMadeObject()) stream->DisposeOfLastReadObject();
        SetDrawingEnvironment(environment);
    }

    RemoveAllAdorners();
    auto* adornerList = StreamableCast_AC<TAdornerList>(stream->ReadStreamObject(found));
    if (!adornerList && stream->LastReadMadeObject()) stream->DisposeOfLastReadObject();
    SetAdornerList(adornerList);

    ReadStreamData_AC(fUserArea, *stream);
    fStoredSignature = ReadStreamValue_AC<UInt32>(*stream);
}

void TView::WriteSubViews(CStream_AC* stream) const {
    SInt32 count = CountSubViews();
    ThrowIfCountTooLarge(count, "subviews");
    WriteStreamData_AC(SInt16(count), *stream);
    for (const auto& subView : fSubViews) stream->WriteStreamObject(subView.get(), true);
}

void TView::ReadSubViews(CStream_AC* stream) {
    SInt16 count = ReadStreamValue_AC<SInt16>(*stream);
    for (SInt16 i = 0; i < count; ++i) {
        // Only a view that this record made is added: a view met before already has its place
        // in the hierarchy (or is this view or one of its ancestors, still being read).
        bool found = false;
        TView* subView = ReadNewObject_AC<TView>(*stream, found);
        if (!subView) continue;
        try {
            AddSubView(subView);
        } catch (...) {
            stream->DisposeOfLastReadObject();
            throw;
        }
    }
}

void TCustomView::ReadFields(CStream_AC* stream) { TView::ReadFields(stream); }

void TCustomView::WriteFields(CStream_AC* stream) const { TView::WriteFields(stream); }
