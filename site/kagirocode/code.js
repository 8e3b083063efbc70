// Redeems the typed code for the locker whose key is in the address, and shows what came of it.

const TOO_MANY_REQUESTS = 429;
const lockerKey = query.get("id") ?? "";
const field = document.getElementById("code");
const button = document.getElementById("send");

function show(result) {
  for (const note of document.querySelectorAll("[data-result]")) {
    note.hidden = note.dataset.result !== result;
    if (!note.hidden) note.scrollIntoView({ block: "nearest" });
  }
}

async function redeem(code) {
  const reply = await fetch("redeem", {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    // A Japanese or Chinese keyboard types full-width letters.
    body: JSON.stringify({ id: lockerKey, code: code.normalize("NFKC") }),
  });
  return reply.status === TOO_MANY_REQUESTS ? { result: "too-many" } : reply.json();
}

async function drawOrnament(number) {
  const ornaments = await (await fetch("/morqi_app/gift/json/OkimonoData.json")).json();
  const record = ornaments.OkimonoDataRecord[number];
  if (record) document.getElementById("ornament").src = "/morqi_app/gift/img/" + record.URI;
}

document.forms[0].addEventListener("submit", async (event) => {
  event.preventDefault();
  button.disabled = true;
  show(null);
  const { result, number } = await redeem(field.value).catch(() => ({ result: "no-answer" }));
  for (const count of document.querySelectorAll(".count")) count.textContent = number;
  if (result === "ornament") drawOrnament(number);
  button.disabled = false;
  show(result);
});

if (!lockerKey) show("no-locker");
