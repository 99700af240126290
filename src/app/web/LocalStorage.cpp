#include "app/web/LocalStorage.h"

#include <emscripten.h>

namespace {

// localStorage holds JavaScript strings, which may hold what UTF-8 cannot: a lone surrogate (a
// hand edit, another program's value). They cross as WTF-8, UTF-8 that also writes a lone
// surrogate as its three bytes, and always with their length, so that every value, one with a
// U+0000 in it too, reaches the game and goes back exactly as it was.
//
// Two tabs of the page share one localStorage and would mix their writes. The first tab holds a
// Web Lock for as long as it is open; a tab that finds it held plays on without saving and says
// so on the page, as the tab that keeps the progress may be in the middle of a level. Taking
// over would leave that tab writing values the new one has already read. Until the browser has
// answered (a moment after the start), writes wait in memory; a browser without Web Locks (an
// address that is not a secure context) saves as it always did.
EM_JS(void, DefineStorage, (), {
  const pending = new Map();
  let state = navigator.locks ? "asking" : "holding";
  const showNotice = () => {
    const notice = document.createElement("div");
    notice.id = "store-notice";
    notice.setAttribute("role", "status");
    notice.textContent = "Slice Runner is open in another tab, which keeps your progress: this tab plays without saving.";
    notice.style.cssText = "position:fixed;left:0;right:0;bottom:0;padding:6px 60px;font:14px sans-serif;" +
                           "color:#fff;background:rgba(0,0,0,0.6);text-align:center;pointer-events:none;z-index:5";
    document.body.appendChild(notice);
  };
  const keep = (key, value) => {
    try {
      window.localStorage.setItem(key, value);
      return true;
    } catch (error) {
      console.error("localStorage: " + error);
      // The page tells the player, who would otherwise lose progress unawares.
      if (Module.storageFailed) Module.storageFailed(key);
      return false;
    }
  };
  if (navigator.locks) {
    navigator.locks.request("slice-runner.settings", {ifAvailable : true}, (lock) => {
      if (lock === null) {
        state = "refused";
        pending.clear();
        console.warn("slice-runner: the game is open in another tab, which keeps the progress; this tab plays without saving");
        showNotice();
        return undefined;
      }
      state = "holding";
      pending.forEach((value, key) => keep(key, value));
      pending.clear();
      return new Promise(() => {});
    });
  }
  Module.storageText = {
    read : (key) => pending.has(key) ? pending.get(key) : window.localStorage.getItem(key),
    write : (key, value) => {
      if (state === "holding") return keep(key, value);
      if (state === "asking") pending.set(key, value);
      return true;
    },
    encode : (text) => {
      const bytes = [];
      for (let i = 0; i < text.length; ++i) {
        const code = text.codePointAt(i);
        if (code > 0xffff) ++i;
        if (code < 0x80) {
          bytes.push(code);
        } else if (code < 0x800) {
          bytes.push(0xc0 | (code >> 6), 0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
          bytes.push(0xe0 | (code >> 12), 0x80 | ((code >> 6) & 0x3f), 0x80 | (code & 0x3f));
        } else {
          bytes.push(0xf0 | (code >> 18), 0x80 | ((code >> 12) & 0x3f), 0x80 | ((code >> 6) & 0x3f),
                     0x80 | (code & 0x3f));
        }
      }
      return new Uint8Array(bytes);
    },
    // Bytes that are no WTF-8 (never written by the game) read as U+FFFD.
    decode : (pointer, count) => {
      const parts = [];
      for (let i = 0; i < count;) {
        const lead = HEAPU8[pointer + i];
        const size = lead < 0x80 ? 1 : lead >= 0xf8 ? 0 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
        let code = size === 1 ? lead : lead & (0x7f >> size);
        let whole = size > 0 && i + size <= count;
        for (let k = 1; whole && k < size; ++k) {
          const next = HEAPU8[pointer + i + k];
          whole = (next & 0xc0) === 0x80;
          code = code * 64 + (next & 0x3f);
        }
        parts.push(whole ? String.fromCodePoint(code) : "\ufffd");
        i += whole ? size : 1;
      }
      return parts.join("");
    },
    // What the last read found, until the game has copied it.
    found : null,
  };
});

// The number of bytes of the value, kept for CopyReadValue, or -1 when there is none (or no
// storage at all, as in some private windows).
EM_JS(int, ReadLocalStorage, (const char* key, int keyLength), {
  const text = Module.storageText;
  try {
    const value = text.read(text.decode(key, keyLength));
    text.found = value === null ? null : text.encode(value);
  } catch (error) {
    text.found = null;
  }
  return text.found === null ? -1 : text.found.length;
});

EM_JS(void, CopyReadValue, (char* into), {
  HEAPU8.set(Module.storageText.found, into);
  Module.storageText.found = null;
});

EM_JS(int, WriteLocalStorage, (const char* key, int keyLength, const char* value, int valueLength), {
  const text = Module.storageText;
  return text.write(text.decode(key, keyLength), text.decode(value, valueLength)) ? 1 : 0;
});

}  // namespace

namespace app {

LocalStorage::LocalStorage() { DefineStorage(); }

std::optional<std::string> LocalStorage::Get(std::string_view key) const {
  const int length = ReadLocalStorage(key.data(), static_cast<int>(key.size()));
  if (length < 0) return std::nullopt;
  std::string value(static_cast<std::size_t>(length), '\0');
  CopyReadValue(value.data());
  return value;
}

bool LocalStorage::Set(std::string_view key, std::string_view value) {
  return WriteLocalStorage(key.data(), static_cast<int>(key.size()), value.data(), static_cast<int>(value.size())) != 0;
}

}  // namespace app
