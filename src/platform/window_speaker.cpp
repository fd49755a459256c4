#include "platform/window_speaker.h"

#include <cmath>

namespace platform {

namespace {

constexpr int kRate = 44100;
constexpr Sint16 kLevel = 6000;  // a quarter of full scale: loud enough, not harsh

}  // namespace

Speaker::Speaker() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) return;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;  // about 12 ms: a tone starts and stops when the program says
    want.callback = &Speaker::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) return;
    rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void Speaker::fill(void* self, Uint8* stream, int length) {
    auto& speaker = *static_cast<Speaker*>(self);
    auto* samples = reinterpret_cast<Sint16*>(stream);
    const int count = length / static_cast<int>(sizeof(Sint16));
    const int hz = speaker.hz_.load();
    const double step = static_cast<double>(hz) / speaker.rate_;
    for (int i = 0; i < count; ++i) {
        if (hz == 0) {
            samples[i] = 0;
            continue;
        }
        samples[i] = speaker.phase_ < 0.5 ? kLevel : static_cast<Sint16>(-kLevel);
        speaker.phase_ += step;
        speaker.phase_ -= std::floor(speaker.phase_);
    }
}

}  // namespace platform
