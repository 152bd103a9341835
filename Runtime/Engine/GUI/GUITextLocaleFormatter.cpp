/*
 * Puts a word from the language table into a format and writes the result to a GUIText on a
 * refreshing enable.
 */
#include "Runtime/Engine/GUI/GUITextLocaleFormatter.h"

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Runtime/Engine/Locale/LocaleTable.h"

using Quorvik::Engine::GUIBehaviour;

void GUITextLocaleFormatter::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    text = GetComponent<Quorvik::Engine::GUIText>();
}

void GUITextLocaleFormatter::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Quorvik::Engine::GUIText* target = text.get();
    if (!refresh || target == nullptr) return;
    const std::string& word = Quorvik::Engine::LocaleGlobal::Table()[locale];
    // Text() also drops the target's own key, so its language handler will not overwrite this
    // result.
    target->Text(Quorvik::Engine::StringExtension::ExtFormat(format, {word}));
}
