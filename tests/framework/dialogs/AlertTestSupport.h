// The alerts a test's code shows and the beeps it gives, recorded while the recorder is started:
// each alert is answered (item 1 unless the test answers otherwise) and kept as the responder
// saw it, so that a test can ask what was said without a dialog on the screen.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/dialogs/Alerts.h"
#include "framework/toolbox/MacTypes.h"
#include "framework/toolbox/SysBeep.h"

class CAlertRecorder {
public:
    using Answer = std::function<SInt16(const AlertShown& alert)>;

    explicit CAlertRecorder(Answer answer = {}) : fAnswer(std::move(answer)) {}
    ~CAlertRecorder() { Stop(); }
    CAlertRecorder(const CAlertRecorder&) = delete;
    CAlertRecorder& operator=(const CAlertRecorder&) = delete;

    // Answers and records every alert from here on, and counts the beeps from zero.
    CAlertRecorder& Start() {
        SetAlertResponder([this](const AlertShown& alert) {
            fShown.push_back(alert);
            return fAnswer ? fAnswer(alert) : SInt16(1);
        });
        ResetSysBeepCount();
        fStarted = true;
        return *this;
    }
    // Alerts from here on go to the user again.
    void Stop() {
        if (fStarted) SetAlertResponder({});
        fStarted = false;
    }

    const std::vector<AlertShown>& Shown() const { return fShown; }
    std::size_t size() const { return fShown.size(); }
    bool empty() const { return fShown.empty(); }
    void clear() { fShown.clear(); }
    // The texts of alert n, in item order, run together.
    std::string operator[](std::size_t n) const { return Joined(fShown.at(n)); }
    std::string back() const { return Joined(fShown.back()); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const AlertShown& alert : fShown) texts.push_back(Joined(alert));
        return texts;
    }
    std::vector<SInt16> IDs() const {
        std::vector<SInt16> ids;
        for (const AlertShown& alert : fShown) ids.push_back(alert.alertID);
        return ids;
    }
    std::size_t CountOf(SInt16 alertID) const {
        return std::size_t(std::count_if(fShown.begin(), fShown.end(),
                                         [&](const AlertShown& alert) { return alert.alertID == alertID; }));
    }
    // Whether any text of any alert holds the words.
    bool Warned(const std::string& words) const {
        for (const AlertShown& alert : fShown)
            for (const std::string& text : alert.texts)
                if (text.find(words) != std::string::npos) return true;
        return false;
    }
    UInt32 Beeps() const { return GetSysBeepCount(); }

    static std::string Joined(const AlertShown& alert) {
        std::string text;
        for (const std::string& t : alert.texts) text += t;
        return text;
    }

private:
    Answer fAnswer;
    std::vector<AlertShown> fShown;
    bool fStarted = false;
};
