// Serves a built page folder on 127.0.0.1 until stopped (./play --web): node serve.js FOLDER
import { serveFolder } from './static_server.js';

const root = process.argv[2];
if (!root) {
  console.error('usage: node serve.js FOLDER');
  process.exit(2);
}
const { url } = await serveFolder(root);
console.log(`Pocket Arcade is served at ${url} — open it in a browser (Ctrl+C stops)`);
