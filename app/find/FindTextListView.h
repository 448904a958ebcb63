// The list of the find results window: one row per match, six columns (the resource's form, ID
// and name, the view's identifier and class, and the behavior, adorner or drawing environment
// that matched). A double click opens the match's worksheet with its view selected.
#pragma once

#include <memory>

#include "app/find/FindMgr.h"
#include "framework/views/GridView.h"

class TProtoDocument;

class TFindTextListView : public TTextGridView {
public:
    TFindTextListView() = default;
    ~TFindTextListView() override;

    // Takes the results (the ones held before go) and shows one row for each.
    void SetFindResults(TProtoDocument* document, std::unique_ptr<CFindResultsArray> results);
    const CFindResultsArray* GetFindResults() const { return fResults.get(); }
    TProtoDocument* GetFindDocument() const { return fDocument; }

    void DoPostCreate(TDocument* document) override;
    CStr255_AC GetText(const CLongPoint_AC& cell) const override;
    // A click selects the row; the second click of a double click goes to the view.
    bool DoMouseCommand(CLongPoint_AC& theMouse, TToolboxEvent* event, CPoint_AC hysteresis) override;
    // Opens the worksheet of the first selected row's resource with its view selected; alert when
    // the resource is gone from the document.
    void GoToSelectedResult();

private:
    TProtoDocument* fDocument = nullptr;          // not owned
    std::unique_ptr<CFindResultsArray> fResults;  // none until the results come
};

void RegisterFindTextListView();
