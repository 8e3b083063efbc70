// Chooses a page's language: the word in its address, as in "?ja", or else the browser's own.

const LANGUAGES = {
  ja: { tag: "ja", name: "日本語" },
  kan: { tag: "zh-Hans", name: "简体中文" },
  han: { tag: "zh-Hant", name: "繁體中文" },
  en: { tag: "en", name: "English" },
};

function browserLanguage() {
  if (/^ja\b/i.test(navigator.language)) return "ja";
  if (/^zh-(hant|tw|hk|mo)/i.test(navigator.language)) return "han";
  return /^zh\b/i.test(navigator.language) ? "kan" : "en";
}

const query = new URLSearchParams(location.search);
const languageWord = Object.keys(LANGUAGES).find((word) => query.has(word)) ?? browserLanguage();
document.documentElement.lang = LANGUAGES[languageWord].tag;

function linkTo(word) {
  const link = document.createElement("a");
  link.href = "?" + (query.has("id") ? `id=${encodeURIComponent(query.get("id"))}&` : "") + word;
  link.textContent = LANGUAGES[word].name;
  if (word === languageWord) link.setAttribute("aria-current", "page");
  return link;
}

addEventListener("DOMContentLoaded", () => {
  document.title = document.querySelector("h1").innerText;
  document.querySelector("nav")?.append(...Object.keys(LANGUAGES).map(linkTo));
});
