#pragma once
// What outlives the scene and every component may use.

namespace morqi {

class ApplicationBackgroundObserver;
class Audio;
class Clock;
class Device;
class Files;
class Http;
class Notifications;
class Random;
class Share;
class Store;
class Texts;
class WebViews;
struct Settings;
struct Tables;

/// The machine, as the platform layer presents it. Tests put their own in its place.
struct Platform {
    Store& store;
    Clock& clock;
    Random& random;
    Files& files;
    Device& device;
    Audio& audio;
    Http& http;
    WebViews& webViews;
    Notifications& notifications;
    Share& share;
    const Settings& settings;
};

struct Services : Platform {
    const Tables& tables;
    const Texts& texts;
    ApplicationBackgroundObserver& backgroundObserver;
};

} // namespace morqi
