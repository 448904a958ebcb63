// Drawing environments that take their pen and colours from the system appearance.
#pragma once

#include "framework/views/DrawingEnvironment.h"
#include "framework/toolbox/MacTypes.h"

// What every theme environment shares: registered by name only, each is written with its class
// name; the class itself says which appearance it takes.
class TNamedThemeEnvironment : public TDrawingEnvironment {
public:
    OSType GetStandardSignature() const override { return MStreamable_AC::GetStandardSignature(); }
};

class TThemeDialogEnvironment : public TNamedThemeEnvironment {};
class TThemeAlertEnvironment : public TNamedThemeEnvironment {};
class TThemeModelessDialogEnvironment : public TNamedThemeEnvironment {};
class TThemeUtilityWindowEnvironment : public TNamedThemeEnvironment {};
class TThemeListViewEnvironment : public TNamedThemeEnvironment {};
class TThemeDocumentEnvironment : public TNamedThemeEnvironment {};
class TThemeStaticAreaEnvironment : public TNamedThemeEnvironment {};
class TThemeActiveAreaEnvironment : public TNamedThemeEnvironment {};
class TThemeMovableModalEnvironment : public TNamedThemeEnvironment {};
class TThemeWhiteEnvironment : public TNamedThemeEnvironment {};
