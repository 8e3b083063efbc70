// The game's web view gives the page `morqi.post`. In a plain browser, links work as they always do.

for (const link of document.links) {
  if (link.origin === location.origin) link.search = languageWord;
  link.addEventListener("click", (event) => {
    if (!window.morqi) return;
    event.preventDefault();
    window.morqi.post("url=" + link.href);
  });
}

document.getElementById("close").addEventListener("click", () => {
  if (window.morqi) window.morqi.post("close");
  else history.back();
});
