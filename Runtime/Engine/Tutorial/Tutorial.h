#pragma once

#include <string>

namespace Quorvik::Engine {

// The tutorial runner's types. So far the profile's view the statistics section implements.
class Tutorial {
public:
    // The tutorial state kept in the player's profile.
    class ITutorialProfile {
    public:
        virtual ~ITutorialProfile() = default;
        virtual bool TutorialPass() const = 0;
        virtual void TutorialPass(bool value) = 0;
        virtual std::string TutorialCheckpoint() const = 0;
        virtual void TutorialCheckpoint(const std::string& value) = 0;
        virtual std::string TutorialFeature() const = 0;
        virtual void TutorialFeature(const std::string& value) = 0;
    };
};

}  // namespace Quorvik::Engine
