#pragma once
// One instance of a game service per engine, shared by the components that use it: it lives
// while any of them holds it, and goes (uninstalling itself) with the last.

#include <map>
#include <memory>

namespace ge {

class Engine;

template <class S>
class PerEngine {
  public:
    // The engine's live instance, if any.
    static std::shared_ptr<S> find(const Engine& engine) {
        auto it = instances().find(&engine);
        return it == instances().end() ? nullptr : it->second.lock();
    }

    // The engine's live instance, or a new one made by `make` (a function returning S*).
    template <class Make>
    static std::shared_ptr<S> get(Engine& engine, Make&& make) {
        if (auto existing = find(engine)) return existing;
        const Engine* key = &engine;
        std::shared_ptr<S> made(make(), [key](S* s) {
            instances().erase(key);
            delete s;
        });
        instances()[key] = made;
        return made;
    }

  private:
    static std::map<const Engine*, std::weak_ptr<S>>& instances() {
        static std::map<const Engine*, std::weak_ptr<S>> map;
        return map;
    }
};

}  // namespace ge
