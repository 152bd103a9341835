/*
 * Registers the `type` verb, which puts text into the focused input, ends the edit, then settles
 * and redraws the interface.
 */
#include "App/Trevalo/PlayType.h"

#include <string>
#include <vector>

#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Vantor/UI/InputField.h"

namespace Trevalo {

void PlayType::Register() {
    PlayVerbs::Add("type", "type TEXT", [](const std::vector<std::string>& args, PlayVerbs::Context& context) {
        Vantor::InputField* input = Vantor::InputField::Focused();
        if (input == nullptr) {
            context.out << "No text input has the keyboard: nothing typed\n";
            return;
        }
        // From a key binding there is no line: the words stand for it.
        std::string text = context.rest;
        // The verb itself is args[0], so the words start at 1: "type", "a", "b" gives "a b".
        if (text.empty())
            for (std::size_t i = 1; i < args.size(); ++i) text += (i > 1 ? " " : "") + args[i];
        input->Type(text);
        input->DeactivateInputField();
        // Read back from the input, so the line tells what the field holds now.
        context.out << "Typed " << PlayInterface::Quoted(input->text()) << "\n";
        PlayInterface::Settle(context.frames);
        PlayInterface::Draw(PlayInterface::Read(), context.out);
    });
}

}  // namespace Trevalo
