// Class templates for the tests: a builder for templates and a template source over a list of
// them, as a document's look-up answers.
#pragma once

#include <memory>
#include <vector>

#include "streams/CLSSData.h"
#include "streams/CLSSTemplateSource.h"

inline std::unique_ptr<CLSSItem> MakeItem(const char* name, SInt16 type, SInt64 value = 0) {
    auto item = std::make_unique<CLSSItem>(CStr255_AC(name), type);
    item->SetNumber(value);
    return item;
}

inline std::unique_ptr<CLSSItem> MakeStringItem(const char* name, const char* value) {
    auto item = std::make_unique<CLSSItem>(CStr255_AC(name), kCLSSString);
    item->SetString(CStr255_AC(value));
    return item;
}

inline std::unique_ptr<CLSSData> MakeTemplate(const char* name, const char* baseName, OSType baseSignature = 'view') {
    auto tmpl = std::make_unique<CLSSData>();
    tmpl->fName = name;
    tmpl->fBaseClassName = baseName;
    tmpl->fBaseSignature = baseSignature;
    return tmpl;
}

// The templates of one collection, found by exact name in the order added.
class CTestTemplates : public MCLSSTemplateSource {
public:
    CLSSData& Add(std::unique_ptr<CLSSData> tmpl) {
        fTemplates.push_back(std::move(tmpl));
        return *fTemplates.back();
    }
    SInt32 FindCLSSTemplate(const CStr255_AC& className, bool& fromApplication) const override {
        fromApplication = false;
        for (size_t i = 0; i < fTemplates.size(); ++i)
            if (!className.IsEmpty() && fTemplates[i]->fName.View() == className.View()) return SInt32(i + 1);
        return 0;
    }
    const CLSSData* GetCLSSTemplate(SInt32 position, bool) const override {
        return position >= 1 && size_t(position) <= fTemplates.size() ? fTemplates[size_t(position - 1)].get()
                                                                      : nullptr;
    }

private:
    std::vector<std::unique_ptr<CLSSData>> fTemplates;
};
