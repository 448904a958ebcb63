// Drawing environments that take their pen and colours from the system appearance.
#pragma once

#include "framework/views/DrawingEnvironment.h"
#include "framework/toolbox/MacTypes.h"

class TThemeDialogEnvironment : public TDrawingEnvironment {
public:
    TThemeDialogEnvironment() = default;
    // Registered by name only: written with its class name.
    OSType GetStandardSignature() const override { return MStreamable_AC::GetStandardSignature(); }
};

class TThemeAlertEnvironment : public TDrawingEnvironment {
public:
    TThemeAlertEnvironment() = default;
    // Registered by name only: written with its class name.
    OSType GetStandardSignature() const override { return MStreamable_AC::GetStandardSignature(); }
};

class TThemeModelessDialogEnvironment : public TDrawingEnvironment {
public:
    TThemeModelessDialogEnvironment() = default;
    // Registered by name only: written with its class name.
    OSType GetStandardSignature() const override { return MStreamable_AC::GetStandardSignature(); }
};

class TThemeUtilityWindowEnvironment : public TDrawingEnvironment {
public:
    TThemeUtilityWindowEnvironment() = default;
    // Registered by name only: written with its class name.
    OSType GetStandardSignature() const override { return MStreamable_AC::GetStandardSignature(); }
};

class TThemeListViewEnvironment : public TDrawingEnvironment {
public:
    TThemeListViewEnvironment() = default;
    // Registered by name only: written with its class name.
    OSType GetStandardSignature() const override { return MStreamable_AC::GetStandardSignature(); }
};

class TThemeDocumentEnvironment : public TDrawingEnvironment {
public:
    TThemeDocumentEnvironment() = default;
    // Registered by name only: written with its class name.
    OSType GetStandardSignature() const override { return MStreamable_AC::GetStandardSignature(); }
};

class TThemeStaticAreaEnvironment : public TDrawingEnvironment {
public:
    TThemeStaticAreaEnvironment() = default;
    // Registered by name only: written with its class name.
    OSType GetStandardSignature() const override { return MStreamable_AC::GetStandardSignature(); }
};

class TThemeActiveAreaEnvironment : public TDrawingEnvironment {
public:
    TThemeActiveAreaEnvironment() = default;
    // Registered by name only: written with its class name.
    OSType GetStandardSignature() const override { return MStreamable_AC::GetStandardSignature(); }
};

class TThemeMovableModalEnvironment : public TDrawingEnvironment {
public:
    TThemeMovableModalEnvironment() = default;
    // Registered by name only: written with its class name.
    OSType GetStandardSignature() const override { return MStreamable_AC::GetStandardSignature(); }
};

class TThemeWhiteEnvironment : public TDrawingEnvironment {
public:
    TThemeWhiteEnvironment() = default;
    // Registered by name only: written with its class name.
    OSType GetStandardSignature() const override { return MStreamable_AC::GetStandardSignature(); }
};
