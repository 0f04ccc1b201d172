// Playing as a new player who sees only screenshots: the commands trial-phone and trial-window
// take, one a line, from a commands file (appended to) or a FIFO; the session folder beside it
// with the screenshots, the answers (one line per command, for trial-send) and the timed log.
//
//   tap X Y              a tap at X, Y (pixels of the screenshots)
//   drag X1 Y1 X2 Y2     a drag from X1, Y1 to X2, Y2
//   wait S               S seconds pass (at most 600)
//   shot                 a screenshot now
//   note TEXT            a remark kept in the log (what the player saw or tried); nothing happens
//   quit                 ends the session
//
// Taps and drags are the actions counted; every command is logged with its time.
'use strict';
const fs = require('fs');
const path = require('path');

const LONGEST_WAIT = 600;  // seconds

// The command of one line, checked against the screen's size: { verb, numbers, text } or
// { error }.
function parse_command(line, width, height) {
  const words = line.trim().split(/\s+/);
  const verb = words[0];
  if (verb === 'note') return { verb, text: line.trim().slice(4).trim() };
  const counts = { tap: 2, drag: 4, wait: 1, shot: 0, quit: 0 };
  if (!(verb in counts)) return { error: `unknown command "${verb}" (tap X Y, drag X1 Y1 X2 Y2, wait S, shot, note TEXT, quit)` };
  const numbers = words.slice(1).map(Number);
  if (numbers.length !== counts[verb] || numbers.some((n) => !Number.isFinite(n)))
    return { error: `${verb} takes ${counts[verb]} number${counts[verb] === 1 ? '' : 's'}` };
  if (verb === 'wait' && (numbers[0] < 0 || numbers[0] > LONGEST_WAIT))
    return { error: `wait takes 0 to ${LONGEST_WAIT} seconds` };
  if (verb === 'tap' || verb === 'drag') {
    for (let i = 0; i < numbers.length; i += 2) {
      if (numbers[i] < 0 || numbers[i] >= width || numbers[i + 1] < 0 || numbers[i + 1] >= height)
        return { error: `${numbers[i]} ${numbers[i + 1]} is off the screen (${width} x ${height})` };
    }
  }
  return { verb, numbers };
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Each line of `file` as it comes, for ever: a regular file is followed as it grows (made
// empty when missing), a FIFO opened again after each writer closes it.
async function* command_lines(file) {
  if (!fs.existsSync(file)) fs.writeFileSync(file, '');
  const fifo = fs.statSync(file).isFIFO();
  let pending = '';
  let handle = await fs.promises.open(file, 'r');
  const buffer = Buffer.alloc(4096);
  try {
    for (;;) {
      const { bytesRead } = await handle.read(buffer, 0, buffer.length, null);
      if (bytesRead === 0) {
        if (fifo) {
          await handle.close();
          handle = await fs.promises.open(file, 'r');
        } else {
          await sleep(50);
        }
        continue;
      }
      pending += buffer.toString('utf8', 0, bytesRead);
      let end;
      while ((end = pending.indexOf('\n')) >= 0) {
        const line = pending.slice(0, end);
        pending = pending.slice(end + 1);
        if (line.trim() !== '') yield line.trim();
      }
    }
  } finally {
    await handle.close();
  }
}

// The session folder: screenshots, answers.txt (what the player is told, one line per
// command, "#N ..."), log.txt (every command with its time, the action count, the screenshot).
class Session {
  constructor(dir, tool) {
    this.dir = dir;
    this.started = Date.now();
    this.commands = 0;
    this.actions = 0;
    this.shots = 0;
    fs.mkdirSync(dir, { recursive: true });
    this.answers = path.join(dir, 'answers.txt');
    this.log_file = path.join(dir, 'log.txt');
    fs.writeFileSync(this.answers, '');
    fs.writeFileSync(this.log_file, `# ${tool}, started ${new Date(this.started).toISOString()}\n` +
                     '# time, seconds since the start, command number, command, actions so far, screenshot, seconds taken\n');
  }

  next_shot() {
    return path.join(this.dir, `shot-${String(this.shots++).padStart(4, '0')}.png`);
  }

  // The answer to command number `n` (0: the start), to stdout and answers.txt; the log line.
  answer(n, command, text, shot, began) {
    const line = `#${n} ${command}: ${text}`;
    process.stdout.write(line + '\n');
    fs.appendFileSync(this.answers, line + '\n');
    const now = Date.now();
    fs.appendFileSync(this.log_file, [
      new Date(began).toISOString(), ((began - this.started) / 1000).toFixed(1), `#${n}`, command,
      `actions ${this.actions}`, shot ? path.basename(shot) : '-', ((now - began) / 1000).toFixed(2),
    ].join('\t') + '\n');
  }
}

// The loop both tools run: `start(shot)` gives the first screenshot; `act(command, shot, early)`
// plays one command and writes its screenshot, and for a tap or a drag also a picture just
// after it (a shake lasts only a third of a second), whose path it returns; `stop()` ends the
// game.
async function run_session(file, tool, screen, handlers) {
  const session = new Session(path.dirname(path.resolve(file)), tool);
  if (!fs.existsSync(file)) fs.writeFileSync(file, '');  // commands may come before the game is up
  const began = Date.now();
  const first = session.next_shot();
  await handlers.start(first);
  session.answer(0, 'start', `${first} (actions 0)`, first, began);
  try {
    for await (const line of command_lines(file)) {
      const n = ++session.commands;
      const at = Date.now();
      const command = parse_command(line, screen.width, screen.height);
      if (command.error) {
        session.answer(n, line, `refused: ${command.error}`, null, at);
        continue;
      }
      if (command.verb === 'quit') {
        session.answer(n, line, `ended (actions ${session.actions})`, null, at);
        break;
      }
      if (command.verb === 'note') {
        session.answer(n, line, `noted (actions ${session.actions})`, null, at);
        continue;
      }
      if (command.verb === 'tap' || command.verb === 'drag') ++session.actions;
      const shot = session.next_shot();
      try {
        const early = await handlers.act(command, shot, shot.replace(/\.png$/, '-early.png'));
        session.answer(n, line, `${shot} (actions ${session.actions}${early ? `; just after: ${early}` : ''})`, shot, at);
      } catch (error) {
        session.answer(n, line, `failed: ${error.message}`, null, at);
      }
    }
  } finally {
    await handlers.stop();
  }
}

module.exports = { parse_command, command_lines, run_session };
