#pragma once
// Everything sound: clips, sources, the audio system and the backend seam.
#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
